#include "apps/autoplay/GameWatch.h"

#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace autoplay {

void GameWatch::Start(double now) {
    const double stuck = stuckSeconds;
    *this = GameWatch();
    stuckSeconds = stuck;
    startedAt_ = now;
    // Counts the wait for the first drop from the start; left at 0, a game started at 500 s would
    // look stuck at once.
    lastDropAt_ = now;
}

void GameWatch::OnDrop(double now) {
    ++drops_;
    lastDropAt_ = now;
}

void GameWatch::Check(BallManager& balls, double now) {
    if (auto* over = balls.gameObject()->GetComponent<GameOverManager>())
        line_ = over->gameoverYPosition;
    beads_ = 0;
    anyLanded_ = false;
    bool above = false;
    if (balls.ballParent) {
        for (const auto& child : balls.ballParent->gameObject()->children()) {
            const Ball* b = child->GetComponent<Ball>();
            if (!b || !b->CanBeMerged()) continue;  // the held bead is not in play yet
            ++beads_;
            const float y = child->transform()->position().y;
            above = above || y > line_;
            if (!b->HasCollided()) continue;
            pileTop_ = anyLanded_ ? std::max(pileTop_, y) : y;
            anyLanded_ = true;
        }
    }
    if (!above)
        aboveSince_.reset();
    else if (!aboveSince_)
        aboveSince_ = now;
}

std::optional<std::string> GameWatch::SoftLock(double now) const {
    if (now - lastDropAt_ >= stuckSeconds)
        return fmt::format("no bead could be dropped for {:.0f} s ({})", now - lastDropAt_,
                           Describe(now));
    if (aboveSince_ && now - *aboveSince_ >= stuckSeconds)
        return fmt::format("beads stayed above the line for {:.0f} s without ending the game ({})",
                           now - *aboveSince_, Describe(now));
    return std::nullopt;
}

std::string GameWatch::Describe(double now) const {
    std::string pile = "nothing landed";
    if (anyLanded_)
        pile = fmt::format("the pile's top {:.1f} {} the line", std::abs(line_ - pileTop_),
                           pileTop_ > line_ ? "above" : "under");
    return fmt::format("{} drops, the last {:.1f} s ago; {} beads, {}", drops_, now - lastDropAt_,
                       beads_, pile);
}

}  // namespace autoplay
