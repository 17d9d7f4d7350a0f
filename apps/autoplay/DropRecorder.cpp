#include "apps/autoplay/DropRecorder.h"

#include "apps/autoplay/BoardWatch.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace autoplay {

namespace {
using VeskStudio::Frame::_02_Manager::EventManager;
// Frames from the board's first frame to the release of a drop that a replay lists at its
// frame 0: the replay counts from the board's second frame, and its tap lands a frame later
// and lifts the frame after.
constexpr uint64_t kReplayLead = 3;
}  // namespace

void DropRecorder::OnEnable() {
    if (EventManager::Instance)
        subscriptions_.Add(*EventManager::Instance, ProjectConst::OnNextBallPreview,
                           engine::Bind(this, &DropRecorder::OnNextBallPreview));
}

void DropRecorder::OnDisable() {
    subscriptions_.RemoveAll();
}

void DropRecorder::OnUpdate() {
    BallManager* balls = FindBallManager(engine::Engine::Current());
    if (!balls || balls == board_) return;
    board_ = balls;
    boardFrame_ = engine::Time::frameCount();
    games_.emplace_back();
}

// Raised by the release itself, while the released bead is still the held one.
void DropRecorder::OnNextBallPreview(engine::Sprite*) {
    BallManager* balls = FindBallManager(engine::Engine::Current());
    if (!balls || balls != board_ || !balls->currentBall || games_.empty()) return;
    const uint64_t frame = engine::Time::frameCount() - boardFrame_;
    Drop drop;
    drop.frame = frame >= kReplayLead ? frame - kReplayLead : 0;
    drop.x = balls->currentBall->transform()->position().x;
    drop.kind = balls->currentBall->ballType;
    games_.back().push_back(drop);
}

std::string FormatDrops(const std::vector<Drop>& drops, const std::string& comment) {
    std::string text = "# " + comment + "\n# frame (60 per second), world x, bead kind\n";
    for (const Drop& d : drops)
        text += fmt::format("{} {:.9g} {}\n", d.frame, d.x, static_cast<int>(d.kind));
    return text;
}

}  // namespace autoplay
