#pragma once
// The real board, booted as a returning player's, with the game-over rule off: benchmarks
// place beads on it and run its frames or its physics steps.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/game/GamePrefabs.h"
#include "content/game/GameScene.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/SceneNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <cmath>
#include <vector>

namespace bench {

struct Board {
    using PoolManager = VeskStudio::Frame::_02_Manager::PoolManager;

    engine::testing::Harness h;
    BallManager* balls = nullptr;

    Board() {
        first_start::BootReturningPlayer(h);
        h.RunFor(0.5f);
        h.LoadScene(SceneNames::kGame);
        h.RunFrames(2);
        engine::GameObject* managers = h.Find(content::board::kManagersPath);
        balls = managers->GetComponent<BallManager>();
        managers->GetComponent<GameOverManager>()->SetEnabled(false);
    }
    Ball* Place(BallType kind, glm::vec3 p) {
        Ball* b = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(kind));
        b->transform()->SetParent(balls->ballParent.Get());
        b->MoveTo(p);
        b->EnablePhysics();
        b->rb->SetVelocity(glm::vec3(0.0f));
        return b;
    }
    /// A pile of the droppable kinds. Each bead gets a kind value of its own, so the pile
    /// settles without merging while every contact is still evaluated as in play. Counts
    /// beyond what the screen shows stand above it, inside the walls.
    void FillResting(int count) {
        // Spaced for the biggest droppable kind, so no two start overlapping.
        const float biggest = content::BeadRadius(BallType::KONGQUESHI);
        const float spacing = 2.0f * biggest + 0.1f;
        const int perRow =
            static_cast<int>((2.0f * content::BoardLayout::kJarHalfWidth - 0.4f) / spacing);
        for (int i = 0; i < count; ++i) {
            int row = i / perRow, col = i % perRow;
            auto kind = static_cast<BallType>(1 + (i * 7 + row) % 5);
            const float x = -content::BoardLayout::kJarHalfWidth + biggest + 0.05f + col * spacing +
                            (row % 2) * 0.3f;
            Ball* b = Place(
                kind, {x, content::BoardLayout::kFloorTop + biggest + 0.05f + row * spacing, 0.0f});
            b->ballType = static_cast<BallType>(100 + i);
        }
        h.RunFor(8.0f);
    }
};

}  // namespace bench
