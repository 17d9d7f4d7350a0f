#include "Scripts/NextBallGhost.h"

#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/WallFixer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

void NextBallGhost::OnLateUpdate() {
    BallManager* balls = ballManager.Get();
    if (!balls || !ghost) return;
    if (balls->currentBall) {
        lastX_ = balls->currentBall->transform()->position().x;
        Show(false);
        return;
    }
    const auto index = static_cast<size_t>(balls->nextBallIndex);
    if (balls->isUseAcc002 || index >= balls->ballPrefabs.size()) {
        Show(false);
        return;
    }
    const BallTemplate& next = balls->ballPrefabs[index];
    float x = lastX_;
    if (const WallFixer* walls = balls->wallFixer.Get(); walls && walls->Placed())
        x = std::clamp(
            x, walls->InnerLeft() + next.radius,
            std::max(walls->InnerRight() - next.radius, walls->InnerLeft() + next.radius));
    // The picture is borrowed from the template, which outlives the board.
    ghost->sprite =
        std::shared_ptr<engine::Sprite>(std::shared_ptr<engine::Sprite>(), next.ballSprite);
    ghost->color.a = alpha;
    ghost->transform()->SetPosition({x, balls->SpawnYPos, 0.0f});
    ghost->transform()->SetLocalScale(glm::vec3(2.0f * next.radius));
    Show(next.ballSprite != nullptr);
}

void NextBallGhost::Show(bool shown) {
    // ghost must be set, as OnLateUpdate ensures; SetEnabled is called only on a change.
    if (ghost->enabled() != shown) ghost->SetEnabled(shown);
}
