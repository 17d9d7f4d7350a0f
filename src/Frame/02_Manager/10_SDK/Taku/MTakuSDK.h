#pragma once
// MTakuSDK: rewarded videos through the Taku ad network. Keeps every placement of the
// placement table loaded (auto-load), shows a video when asked, and announces a reward as
// "OnRewardVedioReward" with the placement identifier. It starts the network in Initialize
// when the privacy notice was accepted in an earlier run, or on "OnTapTapSDKInit".

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class MTakuSDK : public engine::Behaviour, public IAdSDK {
  public:
    static constexpr const char* kNotReadyTip = "广告正在加载中。。。";

    bool isDebug = false;
    std::string appId;
    std::string appKey;  ///< a secret: never logged

    void Initialize(std::function<void()> callback) override;
    void InitSDK();
    void LoadAllAd() override;
    void RemoveAutoLoadAd();
    bool IsAdReady(const std::optional<std::string>& adId) override;
    void ShowRewardedVideoAd(const std::optional<std::string>& adName) override;
    void LoadAd(const std::string& adId, bool playAfterLoad) override;
    void ShowInterstitialAd(const std::string& adName) override;
    void DisposeAds() override;

    void OnAdLoad(const std::string& placementId);
    void OnAdLoadFail(const std::string& placementId);
    void OnAdVideoStart(const std::string& placementId);
    void OnAdVideoEnd(const std::string& placementId);
    void OnAdVideoPlayFail(const std::string& placementId);
    void OnAdClick(const std::string& placementId);
    void OnReward(const std::string& placementId);
    void OnAdVideoClosed(const std::string& placementId);

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    /// Every identifier of the placement table (empty without the SDK manager's asset).
    static std::vector<std::string> PlacementIds();
    void SubscribeNotifications();
    void UnsubscribeNotifications();
    EventSubscriptions subscriptions_;
};

}  // namespace VeskStudio::Frame::_02_Manager
