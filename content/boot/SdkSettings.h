#pragma once
// The deployment settings of the outside SDKs: the shipped defaults
// (content/data/sdk_settings.json) with the persistent data directory's sdk_settings.json
// laid over them, member by member. Holds secrets: never log a value read here.

#include "engine/serialization/JsonFile.h"
#include "sdk/taku/StandInSettings.h"
#include "sdk/taptap/StandInSettings.h"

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

    std::string tapClientId;
    std::string tapClientSecretToken;
    bool tapDebug = false;
    /// The gift-code service: host[:port], nonce, and a CA bundle path (empty: the system's).
    std::string tapGiftHost;
    std::string tapNonceStr;
    std::string tapCaBundle;
    taptap::StandInSettings tapStandIn;
};

/// Either settings file is a few hundred bytes nested three deep.
inline constexpr engine::json::FileLimits kSdkSettingsLimits{1u << 20};

/// The settings; none (one log line naming the file) only when the shipped file is
/// missing or does not read. `deployment` is the file laid over the defaults; it may be
/// absent. One that cannot be used (not a regular file, unreadable, past the limits, empty,
/// not JSON, not an object) is passed over, and a member of it that does not fit (a wrong
/// type, out of range) gives way to the shipped one, the rest of it holding: each with one
/// log line naming the file and the keys, quoting no value.
std::optional<SdkSettings> LoadSdkSettings(const std::filesystem::path& defaults,
                                           const std::filesystem::path& deployment);

/// `deployment` laid over `defaults`, member by member; a member that does not fit gives
/// way to its shipped value, and `error` then names what was passed over (keys, never a
/// value). None, with the reason in `error`, only when the defaults themselves do not read.
std::optional<SdkSettings> MergeSdkSettings(engine::json::Json defaults,
                                            const engine::json::Json& deployment,
                                            std::string& error);

/// Writes a deployment file that makes the stand-in pay at once (tests, autoplay).
void WriteInstantAdSettings(const std::filesystem::path& dataDir);

}  // namespace content
