#include "Scripts/Managers/GameOverManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::LoadSceneManager;

void GameOverManager::OnStart() {
    if (gameOverLine) gameoverYPosition = gameOverLine->position().y;
}

void GameOverManager::OnUpdate() {
    if (gameEnded) return;
    if (AnyQualifyingBallAboveLine()) {
        isCounting = true;
        elapsedTimeAboveLine += engine::Time::deltaTime();
        if (elapsedTimeAboveLine >= durationThreshold) TriggerGameOver();
    } else {
        isCounting = false;
        elapsedTimeAboveLine = 0.0f;
    }
}

bool GameOverManager::AnyQualifyingBallAboveLine() const {
    if (!ballsParent) return false;
    for (const auto& child : ballsParent->gameObject()->children()) {
        Ball* ball = child->GetComponent<Ball>();
        if (ball && ball->HasCollided() && !ball->IsUnderAcc003Effect() &&
            child->transform()->position().y > gameoverYPosition)
            return true;
    }
    return false;
}

void GameOverManager::TriggerGameOver() {
    gameEnded = true;
    // The loading panel opens here, and the main panel after the load, once the panel
    // registry exists; the score and the menu load do not wait for them.
    int32_t score = InGameRewardManager::Instance ? InGameRewardManager::Instance->InGameScore : 0;
    LoadSceneManager::Instance->LoadSceneAsync("03Menu", [score] {
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, score);
    });
}
