#pragma once
// The deployment settings of the outside SDKs: the shipped defaults
// (content/data/sdk_settings.json) with the persistent data directory's sdk_settings.json
// laid over them, member by member. Holds secrets: never log a value read here.

#include "sdk/taku/StandInSettings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace content {

struct SdkSettings {
    static constexpr const char* kFileName = "sdk_settings.json";

    std::string takuAppId;
    std::string takuAppKey;
    bool takuDebug = false;
    taku::StandInSettings takuStandIn;
};

/// The settings; none (one log line naming the file) when a file is missing or malformed.
/// `deployment` is the file laid over the defaults; it may be absent.
std::optional<SdkSettings> LoadSdkSettings(const std::filesystem::path& defaults,
                                           const std::filesystem::path& deployment);

/// Writes a deployment file that makes the stand-in pay at once (tests, autoplay).
void WriteInstantAdSettings(const std::filesystem::path& dataDir);

}  // namespace content
