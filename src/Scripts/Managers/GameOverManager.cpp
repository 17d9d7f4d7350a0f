#include "Scripts/Managers/GameOverManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::LoadSceneManager;
using VeskStudio::Frame::_02_Manager::UIManager;

void GameOverManager::OnStart() {
    // The height is read once, so moving the line later does not move the limit. Without a line,
    // gameoverYPosition keeps the value it already has.
    if (gameOverLine) gameoverYPosition = gameOverLine->position().y;
}

void GameOverManager::OnUpdate() {
    if (gameEnded) return;
    if (AnyQualifyingBallAboveLine()) {
        isCounting = true;
        // All beads share this timer: it keeps running when one bead sinks back while another is
        // still above. With a threshold of 3.0 and frames of 0.5 s, the sixth such frame in a row
        // ends the game.
        elapsedTimeAboveLine += engine::Time::deltaTime();
        if (elapsedTimeAboveLine >= durationThreshold) TriggerGameOver();
    } else {
        isCounting = false;
        elapsedTimeAboveLine = 0.0f;
    }
}

bool GameOverManager::AnyQualifyingBallAboveLine() {
    if (!ballsParent) return false;
    for (const engine::Ref<Ball>& ref : Beads()) {
        Ball* ball = ref.Get();
        // A cached bead may be gone or about to be destroyed, so that is tested before its state.
        // The comparison is strict: a centre exactly on the line does not count.
        if (ball && !ball->gameObject()->isBeingDestroyed() && ball->HasCollided() &&
            !ball->IsUnderAcc003Effect() && ball->transform()->position().y > gameoverYPosition)
            return true;
    }
    return false;
}

const std::vector<engine::Ref<Ball>>& GameOverManager::Beads() {
    const engine::GameObject* parent = ballsParent->gameObject();
    if (beadsFrom_.Get() == ballsParent.Get() && beadsVersion_ == parent->childrenVersion())
        return beads_;
    beadsFrom_ = ballsParent;
    beadsVersion_ = parent->childrenVersion();
    beads_.clear();
    for (const auto& child : parent->children())
        if (Ball* ball = child->GetComponent<Ball>()) beads_.emplace_back(ball);
    return beads_;
}

void GameOverManager::TriggerGameOver() {
    gameEnded = true;
    UI_LogicalManager* panels = UI_LogicalManager::Instance.Get();
    UIManager* ui = UIManager::Instance.Get();
    if (panels) panels->CloseGamePopUps();
    // The cover is up before the load starts: touches over it no longer reach the board.
    if (panels && ui && panels->GetLoadingPanel()) panels->Show(panels->GetLoadingPanel());
    // Items still flying are not counted: the score is read now.
    int32_t score = InGameRewardManager::Instance ? InGameRewardManager::Instance->InGameScore : 0;
    LoadSceneManager::Instance->LoadSceneAsync(SceneNames::kMenu, [score] { OnMenuLoaded(score); });
}

void GameOverManager::OnMenuLoaded(int32_t score) {
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, score);
    // The score is recorded now: the finished game is not offered again.
    BoardSnapshotStore::Remove();
    if (UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
        registry->ShowMenuAfterGame();
}
