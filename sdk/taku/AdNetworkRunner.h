#pragma once
// AdNetworkRunner: the state of the local ad network, on one object kept across scenes.
// Driven by the frame: each update advances the loads, watches the video on show and
// delivers the notifications queued since the last one. Reached through AdNetwork.
//
// A shown video takes the screen as a real one does: the application is paused (game time
// stops) until the video closes, and notifications wait until the game runs again, as
// they would for an app paused behind the ad's own screen.

#include "sdk/taku/RewardedVideoEvents.h"
#include "sdk/taku/StandInSettings.h"
#include "sdk/taku/VideoOverlay.h"

#include "engine/scene/Behaviour.h"

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace taku {

class AdNetworkRunner : public engine::Behaviour {
  public:
    StandInSettings settings;
    bool debugLog = false;
    RewardedVideoEvents events;

    bool initialised() const { return initialised_; }
    void Init(const std::string& appId, const std::string& appKey);
    void AddAutoLoad(const std::vector<std::string>& placementIds);
    void RemoveAutoLoad(const std::vector<std::string>& placementIds);
    bool IsReady(const std::string& placementId) const;
    void Show(const std::string& placementId);
    /// Closes the video on show (the back gesture); before its end nothing is paid.
    void CloseVideo();
    VideoOverlay* overlay() const { return overlay_.Get(); }

  protected:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override { appPaused_ = paused; }
    void OnDestroy() override;

  private:
    struct Placement {
        bool ready = false;
        bool loading = false;
        float untilLoaded = 0.0f;
    };
    using List = RewardedVideoEvents::List RewardedVideoEvents::*;

    void StartLoad(Placement& placement);
    void AdvanceLoads(float dt);
    void FinishLoad(const std::string& id, Placement& placement);
    void WatchVideo();
    void Notify(List list, const std::string& placementId);
    void Deliver();
    bool Fills();
    /// The video has left the screen (closed, or its object destroyed): load the next one
    /// and give the game its screen back.
    void EndShow();

    bool initialised_ = false;
    std::map<std::string, Placement> placements_;
    std::vector<std::pair<List, std::string>> pending_;
    engine::Ref<VideoOverlay> overlay_;
    std::string showing_;
    bool paid_ = false;
    /// This network paused the application for the video on show.
    bool pausedGame_ = false;
    /// The application's pause state as last delivered.
    bool appPaused_ = false;
    std::minstd_rand fill_{20240607u};  // its own stream: ads never shift the game's random
};

}  // namespace taku
