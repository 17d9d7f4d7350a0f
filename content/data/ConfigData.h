#pragma once
// The game's configuration assets, read from content/data/*.json at boot. Asset fields
// (clips, meshes, sprites, templates) are named by resource path and resolved through the
// resource registry, so the art registered by content at boot is what they point at.

#include "Scripts/So/AudioClipConfigSo.h"
#include "Scripts/So/BoosterConfigSo.h"
#include "Scripts/So/DiyBallConfigSo.h"
#include "Scripts/So/InGameRewardSo.h"
#include "Scripts/So/ProgressBarRewardSo.h"
#include "Scripts/So/SCMeshMatConfigSo.h"
#include "engine/serialization/JsonFile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

struct ConfigData {
    AudioClipConfigSo audioClips;
    InGameRewardSo inGameRewards;
    SCMeshMatConfigSo bracelets;
    DiyBallConfigSo diyBalls;
    BoosterConfigSo boosters;
    ProgressBarRewardSo progressBarRewards;
    /// Bead kinds strung on each bracelet, by bracelet id (for its art).
    std::map<std::string, std::vector<int>> braceletBeads;
};

/// Bounds for every authored data file: the largest shipped one is a few kilobytes.
inline constexpr engine::json::FileLimits kDataFileLimits{4u << 20};

/// The directory the authored data files live in, found from the executable's own place:
/// <dir>/../share/beadmerge/data (an install prefix's bin, or a build tree's tests), then
/// one level further up (a build tree's apps/game); failing both, $BEADMERGE_CONTENT/data.
/// Nothing of the source tree is compiled in, so an installed or packaged game runs alone.
std::filesystem::path DataDirectory();

/// Reads every data file. On a missing or malformed file: one log line naming the file and
/// the problem, and null — never a half-filled configuration.
std::unique_ptr<ConfigData> LoadConfigData(
    const std::filesystem::path& directory = DataDirectory());

}  // namespace content
