/*
 * Connects the game's ad calls to the static AdNetwork interface. Both ways of starting the
 * network meet in InitSDK, which ends by handing the configured placements over for auto-loading.
 * After that, showing a video only asks whether its placement is ready, and a reward travels from
 * the network's event lists through OnReward to the event bus. OnStart attaches the handlers and
 * OnDestroy detaches them, so the two must be changed together.
 */
#include "Frame/02_Manager/10_SDK/Taku/MTakuSDK.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "sdk/taku/AdNetwork.h"

namespace VeskStudio::Frame::_02_Manager {

using _01_Base::GameConst;
using taku::AdNetwork;

// The callback runs even when the network was not started, because SDKManager::InitSDKs waits for
// it before it initialises the next wrapper.
void MTakuSDK::Initialize(std::function<void()> callback) {
    if (isDebug) AdNetwork::SetDebugLog(true);
    if (engine::Prefs::GetString(GameConst::CheckPrivacyPopup) == GameConst::PrivacyPopupPass)
        InitSDK();
    if (callback) callback();
}

void MTakuSDK::InitSDK() {
    AdNetwork::Init(appId, appKey);
    LoadAllAd();
}

void MTakuSDK::LoadAllAd() {
    AdNetwork::AddAutoLoadRewardedVideoPlacements(PlacementIds());
}

// The identifiers are read from the configuration again, not remembered from LoadAllAd, so the
// removal matches only while the table is unchanged.
void MTakuSDK::RemoveAutoLoadAd() {
    AdNetwork::RemoveAutoLoadPlacements(PlacementIds());
}

// An empty optional counts as not ready and is never dereferenced; ShowRewardedVideoAd relies on
// this check before it uses *adName.
bool MTakuSDK::IsAdReady(const std::optional<std::string>& adId) {
    return adId && AdNetwork::IsAutoLoadRewardedVideoReady(*adId);
}

void MTakuSDK::ShowRewardedVideoAd(const std::optional<std::string>& adName) {
    if (IsAdReady(adName)) {
        AdNetwork::ShowAutoLoadRewardedVideo(*adName);
        return;
    }
    if (UIManager::Instance)
        UIManager::Instance->ShowTips(kNotReadyTip);
    else
        engine::Log::Info("VeskFramework: tip (no UI to show it on): {}", kNotReadyTip);
}

// The empty bodies below only satisfy the interface or receive notifications; calling them changes
// nothing.
void MTakuSDK::LoadAd(const std::string&, bool) {}
void MTakuSDK::ShowInterstitialAd(const std::string&) {}
void MTakuSDK::DisposeAds() {}

void MTakuSDK::OnAdLoad(const std::string&) {}
void MTakuSDK::OnAdLoadFail(const std::string&) {}
void MTakuSDK::OnAdVideoStart(const std::string&) {}
void MTakuSDK::OnAdVideoEnd(const std::string&) {}
void MTakuSDK::OnAdVideoPlayFail(const std::string&) {}
void MTakuSDK::OnAdClick(const std::string&) {}
void MTakuSDK::OnAdVideoClosed(const std::string&) {}

void MTakuSDK::OnReward(const std::string& placementId) {
    // The network delivers from the frame, so this is already the main thread.
    if (!EventManager::Instance) return;
    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward, placementId);
}

// Without an event manager the late start signal is not heard, which leaves Initialize as the only
// automatic way to start the network.
void MTakuSDK::OnStart() {
    if (EventManager::Instance)
        subscriptions_.Add(*EventManager::Instance, SDKConst::OnTapTapSDKInit,
                           engine::Bind(this, &MTakuSDK::InitSDK));
    SubscribeNotifications();
}

// The bus subscriptions go first because they do not depend on the network still running.
void MTakuSDK::OnDestroy() {
    subscriptions_.RemoveAll();
    if (!AdNetwork::IsRunning()) return;  // gone first at shutdown: nothing to undo
    UnsubscribeNotifications();
    RemoveAutoLoadAd();
}

// Collects the identifiers, not the names that key the table. ShowRewardedVideoAd passes its
// argument to the network unchanged, so callers must give it one of these identifiers.
std::vector<std::string> MTakuSDK::PlacementIds() {
    std::vector<std::string> ids;
    const SDKManager* manager = SDKManager::Instance.Get();
    if (!manager || !manager->sdkConfigFile) return ids;
    for (const auto& [name, id] : manager->sdkConfigFile->TakuAdPlacementDict) ids.push_back(id);
    return ids;
}

void MTakuSDK::SubscribeNotifications() {
    taku::RewardedVideoEvents& events = AdNetwork::Events();
    events.onLoaded.Add(engine::Bind(this, &MTakuSDK::OnAdLoad));
    events.onLoadFailed.Add(engine::Bind(this, &MTakuSDK::OnAdLoadFail));
    events.onVideoStarted.Add(engine::Bind(this, &MTakuSDK::OnAdVideoStart));
    events.onVideoEnded.Add(engine::Bind(this, &MTakuSDK::OnAdVideoEnd));
    events.onPlayFailed.Add(engine::Bind(this, &MTakuSDK::OnAdVideoPlayFail));
    events.onClicked.Add(engine::Bind(this, &MTakuSDK::OnAdClick));
    events.onReward.Add(engine::Bind(this, &MTakuSDK::OnReward));
    events.onClosed.Add(engine::Bind(this, &MTakuSDK::OnAdVideoClosed));
}

// Each Remove gets a newly built Bind, so it must name the same object and method as the matching
// Add.
void MTakuSDK::UnsubscribeNotifications() {
    taku::RewardedVideoEvents& events = AdNetwork::Events();
    events.onLoaded.Remove(engine::Bind(this, &MTakuSDK::OnAdLoad));
    events.onLoadFailed.Remove(engine::Bind(this, &MTakuSDK::OnAdLoadFail));
    events.onVideoStarted.Remove(engine::Bind(this, &MTakuSDK::OnAdVideoStart));
    events.onVideoEnded.Remove(engine::Bind(this, &MTakuSDK::OnAdVideoEnd));
    events.onPlayFailed.Remove(engine::Bind(this, &MTakuSDK::OnAdVideoPlayFail));
    events.onClicked.Remove(engine::Bind(this, &MTakuSDK::OnAdClick));
    events.onReward.Remove(engine::Bind(this, &MTakuSDK::OnReward));
    events.onClosed.Remove(engine::Bind(this, &MTakuSDK::OnAdVideoClosed));
}

}  // namespace VeskStudio::Frame::_02_Manager
