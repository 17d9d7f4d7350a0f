#include "sdk/taku/AdNetwork.h"

#include "sdk/taku/AdNetworkRunner.h"

#include "engine/scene/GameObject.h"

namespace taku {

AdNetworkRunner& AdNetwork::Runner() {
    if (AdNetworkRunner* runner = runner_.Get()) return *runner;
    engine::GameObject* go = engine::GameObject::Create(kRootName);
    go->KeepAcrossScenes();
    AdNetworkRunner* runner = go->AddComponent<AdNetworkRunner>();
    runner_ = runner;
    return *runner;
}

// A load already counting down keeps the delay it started with; new values apply from the next
// load or show.
void AdNetwork::Configure(const StandInSettings& settings) {
    Runner().settings = settings;
}

void AdNetwork::SetDebugLog(bool on) {
    Runner().debugLog = on;
}

void AdNetwork::Init(const std::string& appId, const std::string& appKey) {
    Runner().Init(appId, appKey);
}

bool AdNetwork::IsInitialised() {
    return Runner().initialised();
}

void AdNetwork::AddAutoLoadRewardedVideoPlacements(const std::vector<std::string>& placementIds) {
    Runner().AddAutoLoad(placementIds);
}

void AdNetwork::RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    Runner().RemoveAutoLoad(placementIds);
}

bool AdNetwork::IsAutoLoadRewardedVideoReady(const std::string& placementId) {
    return Runner().IsReady(placementId);
}

void AdNetwork::ShowAutoLoadRewardedVideo(const std::string& placementId) {
    Runner().Show(placementId);
}

void AdNetwork::CloseVideo() {
    Runner().CloseVideo();
}

RewardedVideoEvents& AdNetwork::Events() {
    return Runner().events;
}

// Tests the reference directly instead of going through Runner(), so asking does not create the
// network.
bool AdNetwork::IsRunning() {
    return static_cast<bool>(runner_);
}

VideoOverlay* AdNetwork::Overlay() {
    return Runner().overlay();
}

}  // namespace taku
