#pragma once
// IAdSDK: rewarded and interstitial videos. A reward is announced on the event bus as
// "OnRewardVedioReward" with the placement identifier.

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"

#include <optional>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class IAdSDK : public virtual IBaseSDK {
  public:
    virtual void LoadAllAd() = 0;
    virtual bool IsAdReady(const std::optional<std::string>& adId) = 0;
    virtual void LoadAd(const std::string& adId, bool playAfterLoad) = 0;
    /// An absent identifier counts as not ready.
    virtual void ShowRewardedVideoAd(const std::optional<std::string>& adName) = 0;
    virtual void ShowInterstitialAd(const std::string& adName) = 0;
    virtual void DisposeAds() = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager
