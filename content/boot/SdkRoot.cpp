#include "content/boot/SdkRoot.h"
#include "content/panels/PanelPaths.h"

#include "content/boot/SdkSettings.h"
#include "content/data/ConfigData.h"

#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/10_SDK/Taku/MTakuSDK.h"
#include "Frame/02_Manager/10_SDK/TapTap/MTapSDK.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "sdk/taku/AdNetwork.h"
#include "sdk/taptap/TapSdk.h"

#include <memory>

namespace content {

namespace {

using VeskStudio::Frame::_02_Manager::MTakuSDK;
using VeskStudio::Frame::_02_Manager::MTapSDK;
using VeskStudio::Frame::_02_Manager::SDKConfigSo;
using VeskStudio::Frame::_02_Manager::SDKManager;

constexpr const char* kPlacementFile = "sdk_config.json";

/// Keeps the SDK configuration asset alive as long as the SDK root.
class SdkConfigHolder : public engine::Behaviour {
  public:
    // SDKManager keeps a pointer to this member, so it has to stay at one address while the
    // manager uses it.
    SDKConfigSo config;
};

/// The placement table, read strictly: every identifier is a non-empty string.
bool ReadPlacements(SDKConfigSo& out) {
    const std::filesystem::path file = DataDirectory() / kPlacementFile;
    engine::json::FileRead read = engine::json::ReadFile(file, kDataFileLimits);
    // Only a refused file ends here. Any other read without a value becomes null below and fails
    // the object test, which logs its own message.
    if (read.status == engine::json::FileRead::Status::Refused) {
        engine::Log::Error("content: placements cannot be used: {}", read.message);
        return false;
    }
    const engine::json::Json j = read.value.value_or(nullptr);
    if (!j.is_object() || !j.contains("TakuAdPlacementDict") ||
        !j["TakuAdPlacementDict"].is_object()) {
        engine::Log::Error("content: {} needs an object \"TakuAdPlacementDict\"", file.string());
        return false;
    }
    for (const auto& [name, id] : j["TakuAdPlacementDict"].items()) {
        if (!id.is_string() || id.get<std::string>().empty()) {
            engine::Log::Error("content: {} placement \"{}\" needs an identifier", file.string(),
                               name);
            return false;
        }
        // Entries are stored as they pass, so when a later one is rejected the earlier ones stay
        // in the table although the result is false.
        out.TakuAdPlacementDict[name] = id.get<std::string>();
    }
    return true;
}

void AddAdWrapper(engine::GameObject* sdkRoot, const SdkSettings& settings) {
    engine::GameObject* go = engine::GameObject::Create("MTakuSDK", sdkRoot->transform());
    auto* taku = go->AddComponent<MTakuSDK>();
    taku->isDebug = settings.takuDebug;
    taku->appId = settings.takuAppId;
    taku->appKey = settings.takuAppKey;
    taku::AdNetwork::Configure(settings.takuStandIn);
}

void AddPublisherWrapper(engine::GameObject* sdkRoot, const SdkSettings& settings) {
    engine::GameObject* go = engine::GameObject::Create("MTapSDK", sdkRoot->transform());
    auto* tap = go->AddComponent<MTapSDK>();
    tap->IsDebug = settings.tapDebug;
    tap->ClientId = settings.tapClientId;
    tap->ClientSecretToken = settings.tapClientSecretToken;
    tap->giftServiceHost = settings.tapGiftHost;
    tap->nonceStr = settings.tapNonceStr;
    tap->caBundlePath = settings.tapCaBundle;
    taptap::TapSdk::Configure(settings.tapStandIn);
}

}  // namespace

bool BuildSdkRoot(engine::GameObject* root) {
    auto* manager = root->GetComponent<SDKManager>();
    if (!manager) {
        engine::Log::Error("content: the boot root carries no SDKManager");
        return false;
    }
    engine::GameObject* sdkRoot = engine::GameObject::Create(panels::kSdkRoot, root->transform());
    manager->sdkRoot = sdkRoot->transform();
    auto* holder = sdkRoot->AddComponent<SdkConfigHolder>();
    manager->sdkConfigFile = &holder->config;
    if (!ReadPlacements(holder->config)) return false;
    std::optional<SdkSettings> settings =
        LoadSdkSettings(DataDirectory() / SdkSettings::kFileName,
                        engine::Application::persistentDataPath() / SdkSettings::kFileName);
    if (!settings) return false;
    AddAdWrapper(sdkRoot, *settings);  // first: the publisher wrapper comes after it
    AddPublisherWrapper(sdkRoot, *settings);
    return true;
}

}  // namespace content
