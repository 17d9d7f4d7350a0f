/*
 * Runs each placement through loading, ready and shown, then back to loading, with at most one
 * video on screen. Calls and frame steps only queue notifications; the frame hands them out once
 * no overlay is up and the application is no longer marked as paused. The overlay reports its end
 * and the tap on close through flags polled here, and the application pause begun by a show is
 * undone when that show ends or this component is destroyed.
 */
#include "sdk/taku/AdNetworkRunner.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Time.h"

namespace taku {

void AdNetworkRunner::Init(const std::string& appId, const std::string& appKey) {
    if (appId.empty() || appKey.empty()) {
        engine::Log::Error("taku: initialisation refused, the application id or key is empty");
        return;
    }
    // A repeated call must not restart the loads, which would make ready placements unready again.
    if (initialised_) return;
    initialised_ = true;
    if (debugLog) engine::Log::Debug("taku: initialised");
    for (auto& [id, placement] : placements_) StartLoad(placement);
}

void AdNetworkRunner::AddAutoLoad(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) {
        // Skipping known identifiers keeps a placement's progress when it is added twice. One
        // added before Init just waits in the map, and Init starts its load.
        if (id.empty() || placements_.count(id)) continue;
        Placement& placement = placements_[id];
        if (initialised_) StartLoad(placement);
    }
}

void AdNetworkRunner::RemoveAutoLoad(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) placements_.erase(id);
}

bool AdNetworkRunner::IsReady(const std::string& placementId) const {
    auto it = placements_.find(placementId);
    // The overlay test makes every placement unready while a video is up, so a second Show queues
    // onPlayFailed instead of stacking videos.
    return initialised_ && it != placements_.end() && it->second.ready && !overlay_;
}

void AdNetworkRunner::Show(const std::string& placementId) {
    if (!IsReady(placementId)) {
        Notify(&RewardedVideoEvents::onPlayFailed, placementId);
        return;
    }
    Placement& placement = placements_[placementId];
    placement.ready = false;
    showing_ = placementId;
    paid_ = false;
    overlay_ = VideoOverlay::Create(gameObject()->transform(), placementId, settings.videoSeconds);
    engine::Application::NotifyPause(true);
    pausedGame_ = true;
    Notify(&RewardedVideoEvents::onVideoStarted, placementId);
}

void AdNetworkRunner::CloseVideo() {
    VideoOverlay* overlay = overlay_.Get();
    if (!overlay) return;
    // Must run before the overlay is released, because WatchVideo reads it. This also queues the
    // reward ahead of onClosed.
    if (overlay->finished()) WatchVideo();  // a video that just ended still pays first
    engine::Destroy(overlay->gameObject());
    overlay_.Reset();
    EndShow();
}

void AdNetworkRunner::EndShow() {
    Notify(&RewardedVideoEvents::onClosed, showing_);
    // Auto-load: the next video of this placement starts loading as this one closes.
    auto it = placements_.find(showing_);
    // The placement may have been removed during its video, hence the lookup. showing_ is cleared
    // only after this, as both the notification and the lookup need it.
    if (it != placements_.end()) StartLoad(it->second);
    showing_.clear();
    if (pausedGame_) engine::Application::NotifyPause(false);
    pausedGame_ = false;
}

void AdNetworkRunner::OnUpdate() {
    // Unscaled time keeps loads counting down while game time is stopped.
    AdvanceLoads(engine::Time::unscaledDeltaTime());
    WatchVideo();
    if (VideoOverlay* overlay = overlay_.Get()) {
        if (overlay->closeRequested() || (paid_ && settings.closeWhenDone)) CloseVideo();
    } else if (!showing_.empty()) {
        EndShow();  // the overlay went some other way: the game must not stay paused
    }
    // Held while the video has the screen and until the game's resume has been delivered.
    if (!overlay_ && !appPaused_) Deliver();
}

// Without this, destroying the network during a video would leave the application paused.
void AdNetworkRunner::OnDestroy() {
    if (pausedGame_) engine::Application::NotifyPause(false);
    pausedGame_ = false;
}

void AdNetworkRunner::StartLoad(Placement& placement) {
    placement.ready = false;
    placement.loading = true;
    placement.untilLoaded = settings.loadDelaySeconds;
}

void AdNetworkRunner::AdvanceLoads(float dt) {
    if (!initialised_) return;
    for (auto& [id, placement] : placements_) {
        if (!placement.loading) continue;
        // With a delay of 2 seconds and frames of 0.5, the load finishes on the fourth update. A
        // zero delay finishes on the first.
        placement.untilLoaded -= dt;
        if (placement.untilLoaded <= 0.0f) FinishLoad(id, placement);
    }
}

void AdNetworkRunner::FinishLoad(const std::string& id, Placement& placement) {
    if (!Fills()) {
        // loading stays true, so the same countdown simply runs again.
        placement.untilLoaded = settings.loadDelaySeconds;  // no fill: try again later
        Notify(&RewardedVideoEvents::onLoadFailed, id);
        return;
    }
    placement.loading = false;
    placement.ready = true;
    Notify(&RewardedVideoEvents::onLoaded, id);
}

bool AdNetworkRunner::Fills() {
    if (settings.alwaysFail) return false;
    if (settings.fillRate >= 1.0f) return true;
    // The draw lies in [0, 1), so a rate of 0.25 fills about one load in four and a rate of 0
    // fills none.
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(fill_) < settings.fillRate;
}

void AdNetworkRunner::WatchVideo() {
    VideoOverlay* overlay = overlay_.Get();
    // paid_ limits the reward to one per show, since the overlay stays finished on every later
    // frame until it closes.
    if (!overlay || !overlay->finished() || paid_) return;
    paid_ = true;
    Notify(&RewardedVideoEvents::onVideoEnded, showing_);
    Notify(&RewardedVideoEvents::onReward, showing_);
}

void AdNetworkRunner::Notify(List list, const std::string& placementId) {
    pending_.emplace_back(list, placementId);
}

void AdNetworkRunner::Deliver() {
    std::vector<std::pair<List, std::string>> batch;
    // Handlers may call Show and queue more while the batch runs. Swapping first keeps the loop's
    // vector unchanged, and the new entries go out on a later update.
    batch.swap(pending_);
    for (const auto& [list, placementId] : batch) {
        if (debugLog) engine::Log::Debug("taku: notification for {}", placementId);
        (events.*list).Invoke(placementId);
    }
}

}  // namespace taku
