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

/// The settings; none (one log line naming the file) when the shipped file is missing or
/// either file is malformed. `deployment` is the file laid over the defaults; it may be
/// absent, and one that cannot be taken in (not a regular file, unreadable, past the
/// limits) is passed over with one log line, so the shipped values hold.
std::optional<SdkSettings> LoadSdkSettings(const std::filesystem::path& defaults,
                                           const std::filesystem::path& deployment);

/// `deployment` laid over `defaults` and read strictly; none with the reason in `error`,
/// which names keys but never quotes a value.
std::optional<SdkSettings> MergeSdkSettings(engine::json::Json defaults,
                                            const engine::json::Json& deployment,
                                            std::string& error);

/// Writes a deployment file that makes the stand-in pay at once (tests, autoplay).
void WriteInstantAdSettings(const std::filesystem::path& dataDir);

}  // namespace content
