// What the in-game panel adds to a board frame: the board with 100 resting beads, with the
// panel closed (0) or open (1), the score rising every frame so the count is re-laid out.

#include "content/Content.h"
#include "content/game/GamePrefabs.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "content/game/GameScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <benchmark/benchmark.h>

namespace {

using namespace VeskStudio::Frame::_02_Manager;

void BM_InGamePanelFrame(benchmark::State& state) {
    engine::testing::Harness h;
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    UIManager::Instance->HidePanel(
        UI_LogicalManager::Instance->GetMainPanel());  // as a game start does
    h.LoadScene(SceneNames::kGame);
    h.RunFrames(2);
    engine::GameObject* managers = h.Find(content::board::kManagersPath);
    auto* balls = managers->GetComponent<BallManager>();
    managers->GetComponent<GameOverManager>()->SetEnabled(false);
    if (state.range(0) == 1)
        UIManager::Instance->ShowPanel(UI_LogicalManager::Instance->GetInGamePanel(),
                                       PanelDisplayLayer::layer02, false);
    // A resting pile whose beads never merge (each its own kind value).
    for (int i = 0; i < 100; ++i) {
        int row = i / 8, col = i % 8;
        Ball* b = PoolManager::Instance->GetGameObject<Ball>(
            content::BallPrefab(static_cast<BallType>(1 + i % 5)));
        b->transform()->SetParent(balls->ballParent.Get());
        b->MoveTo({-4.9f + col * 1.4f + (row % 2) * 0.3f, -6.6f + row * 1.4f, 0.0f});
        b->EnablePhysics();
        b->rb->SetVelocity(glm::vec3(0.0f));
        b->ballType = static_cast<BallType>(100 + i);
    }
    h.RunFor(8.0f);
    int32_t score = 0;
    for (auto _ : state) {
        score += 5;
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnInGameScoreUpdate, score);
        h.RunFrames(1);
    }
}
BENCHMARK(BM_InGamePanelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
