#pragma once
// AdNetwork: the calls the game makes on the ad network's SDK (a local stand-in).
//
//   taku::AdNetwork::Init(appId, appKey);
//   taku::AdNetwork::AddAutoLoadRewardedVideoPlacements({"b64a0c1001"});
//   if (taku::AdNetwork::IsAutoLoadRewardedVideoReady("b64a0c1001"))
//       taku::AdNetwork::ShowAutoLoadRewardedVideo("b64a0c1001");
//
// Nothing is ready before Init. After it, every auto-load placement loads by itself (after
// the load delay) and loads the next video after each show. Notifications (Events()) are
// delivered from the frame. A shown video pauses the application until it closes (as a
// real ad's own screen does), and notifications wait until the game runs again. The
// application key is never logged.

#include "sdk/taku/RewardedVideoEvents.h"
#include "sdk/taku/StandInSettings.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace taku {

class AdNetworkRunner;
class VideoOverlay;

class AdNetwork {
  public:
    /// The root object the network's runner and its videos live under.
    static constexpr const char* kRootName = "TakuAdNetwork";

    /// The stand-in's behaviour: load delay, video length, fill, failure.
    static void Configure(const StandInSettings& settings);
    static void SetDebugLog(bool on);
    static void Init(const std::string& appId, const std::string& appKey);
    static bool IsInitialised();
    static void AddAutoLoadRewardedVideoPlacements(const std::vector<std::string>& placementIds);
    static void RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds);
    static bool IsAutoLoadRewardedVideoReady(const std::string& placementId);
    static void ShowAutoLoadRewardedVideo(const std::string& placementId);
    /// The system back gesture on the video: closes it, paying only when it had ended.
    static void CloseVideo();
    static RewardedVideoEvents& Events();
    /// True while this engine's network exists (it is made by the first call above).
    static bool IsRunning();
    /// The video on show, or null.
    static VideoOverlay* Overlay();

  private:
    /// The network of the current engine, made on first use.
    static AdNetworkRunner& Runner();
    static inline engine::Ref<AdNetworkRunner> runner_;
};

}  // namespace taku
