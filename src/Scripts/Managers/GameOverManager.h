#pragma once
// GameOverManager: ends the game once some settled bead's centre has stayed above the line
// for three seconds without a break, then returns to the menu with the final score.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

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
    bool AnyQualifyingBallAboveLine() const;
    void TriggerGameOver();
};
