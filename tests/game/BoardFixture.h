#pragma once
// The real game booted in the harness and switched to the board with the in-game panel over
// it, with helpers to place beads and to listen to the bus.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/game/GamePrefabs.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/Ball.h"
#include "Scripts/InGameRewardItem.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/InGameRewardSo.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "content/game/GameScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <vector>

namespace gametest {

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::LoadSceneManager;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::PoolManager;
using VeskStudio::Frame::_02_Manager::UIManager;

struct Merge {
    BallType kind;
    glm::vec3 position;
};

class BoardTest : public testing::Test {
  protected:
    std::vector<Merge> merges;
    engine::testing::Harness h;
    BallManager* balls = nullptr;
    GameOverManager* gameOver = nullptr;

    void SetUp() override {
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);  // the menu loads
        // Through the main panel's start button: the board, then the in-game panel over it.
        ASSERT_TRUE(
            h.Tap(content::panels::kMainPanel + "/" + content::panels::main::kStartGameBtn));
        ASSERT_TRUE(
            h.RunUntil([&] { return h.Find(content::panels::kInGamePanel) != nullptr; }, 2.0f));
        h.RunFrames(2);
        engine::GameObject* managers = h.Find(content::board::kManagersPath);
        ASSERT_NE(managers, nullptr);
        balls = managers->GetComponent<BallManager>();
        gameOver = managers->GetComponent<GameOverManager>();
        EventManager::Instance->AddListener(ProjectConst::OnNewBallSpawnAfterMerge, onMerge);
    }
    void TearDown() override {
        if (EventManager::Instance)
            EventManager::Instance->RemoveListener(ProjectConst::OnNewBallSpawnAfterMerge, onMerge);
    }

    /// A bead of `kind` in play at `position`, at rest.
    Ball* Place(BallType kind, glm::vec3 position) {
        Ball* ball = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(kind));
        ball->transform()->SetParent(balls->ballParent.Get());
        ball->MoveTo(position);
        ball->EnablePhysics();
        ball->rb->SetVelocity({0.0f, 0.0f, 0.0f});
        return ball;
    }
    /// A settled bead that stays where it is put (for the game-over rule).
    Ball* Pin(BallType kind, glm::vec3 position) {
        Ball* ball = Place(kind, position);
        ball->rb->SetKinematic(true);
        ball->hasCollided = true;
        return ball;
    }
    static float Radius(BallType kind) { return content::BeadRadius(kind); }
    glm::vec2 ScreenOf(float worldX, float worldY = 0.0f) const {
        glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint({worldX, worldY, 0.0f});
        return {s.x, s.y};
    }
    std::vector<Ball*> BallsInPlay() const {
        std::vector<Ball*> out;
        for (const auto& child : balls->ballParent->gameObject()->children())
            if (Ball* b = child->GetComponent<Ball>(); b && b->CanBeMerged()) out.push_back(b);
        return out;
    }

    engine::Delegate<void(BallType, glm::vec3)> onMerge = [this](BallType k, glm::vec3 p) {
        merges.push_back({k, p});
    };
};

}  // namespace gametest
