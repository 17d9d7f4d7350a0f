#pragma once
// GameOverManager: ends the game once some settled bead's centre has stayed above the line
// for three seconds without a break, then returns to the menu under the loading cover and
// hands the final score to the game-over panel.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}
class Ball;

class GameOverManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> gameOverLine;
    engine::Ref<engine::Transform> ballsParent;
    float durationThreshold = 3.0f;
    float gameoverYPosition = 0.0f;
    float elapsedTimeAboveLine = 0.0f;
    bool isCounting = false;
    bool gameEnded = false;

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    bool AnyQualifyingBallAboveLine();
    /// The beads under ballsParent, found again only when its children change.
    const std::vector<engine::Ref<Ball>>& Beads();
    void TriggerGameOver();
    /// Runs once the menu is in place; this manager is gone with the board by then.
    static void OnMenuLoaded(int32_t score);

    std::vector<engine::Ref<Ball>> beads_;
    engine::Ref<engine::Transform> beadsFrom_;
    uint32_t beadsVersion_ = 0;
};
