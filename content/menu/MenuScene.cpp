#include "content/menu/MenuScene.h"

#include "content/game/GamePrefabs.h"
#include "content/game/GameScene.h"
#include "content/panels/GFPanel.h"
#include "content/panels/UiMeshCamera.h"

#include "Scripts/Managers/BallSwitchManager.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace content {

namespace {

// One camera is enough here, unlike on the board, so it clears the screen itself. A half height of
// 10 shows 11.25 units across a 9:16 screen, which the bead spots below are laid out for.
void BuildCamera() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 0.0f, BoardLayout::kCameraZ});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = BoardLayout::kCameraSize;
    camera->clearColor = GameArt().clearColor;
}

/// Beads drifting round the edges, clear of the panel's centre where the bracelet sits.
void BuildDriftingBeads() {
    struct Spot {
        int kind;
        glm::vec3 position;
        float scale;
    };
    // In the side margins beside the ring and the buttons, clear of the top bar.
    const Spot spots[] = {{1, {-4.6f, 4.7f, 0}, 0.8f},   {4, {4.6f, 4.1f, 0}, 0.9f},
                          {7, {-4.7f, -1.9f, 0}, 0.9f},  {9, {4.6f, -1.3f, 0}, 1.0f},
                          {12, {-4.4f, -5.5f, 0}, 1.1f}, {3, {4.5f, -6.1f, 0}, 0.8f},
                          {10, {0.0f, 9.25f, 0}, 0.45f}};
    const GameArtSet& art = GameArt();
    float delay = 0.0f;
    for (const Spot& spot : spots) {
        engine::GameObject* bead = engine::GameObject::Create("Bead");
        bead->transform()->SetPosition(spot.position);
        bead->transform()->SetLocalScale(glm::vec3(spot.scale));
        auto* r = bead->AddComponent<engine::SpriteRenderer>(
            art.beads[static_cast<size_t>(spot.kind - 1)]);
        r->color.a = 0.9f;
        engine::Tween::Move(bead->transform(), spot.position + glm::vec3(0.0f, 0.35f, 0.0f),
                            2.2f + delay)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(delay);
        delay += 0.27f;
    }
}

void BuildBackdrop() {
    const GameArtSet& art = GameArt();
    engine::GameObject* bg = engine::GameObject::Create("Background");
    bg->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    // As wide as a square or wider screen shows around the camera's fixed height.
    const float width = static_cast<float>(std::max(engine::Screen::width(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::height(), 1));
    bg->transform()->SetLocalScale(
        {BackgroundWidening(BoardLayout::kCameraSize * width / height), 1.0f, 1.0f});
    bg->AddComponent<engine::SpriteRenderer>(art.background)->sortingOrder = -100;
    // A soft light behind the bracelet.
    engine::GameObject* halo = engine::GameObject::Create("Halo");
    halo->transform()->SetPosition({0.0f, 0.9f, 20.0f});
    halo->transform()->SetLocalScale(glm::vec3(16.0f));
    auto* glow = halo->AddComponent<engine::SpriteRenderer>(art.glowDot);
    glow->color = {1.0f, 1.0f, 1.0f, 0.55f};
    glow->sortingOrder = -90;
    BuildDriftingBeads();
}

/// Tap-to-swap for the workshop's beads. They sit on a screen panel, so its ray comes from
/// a screen-pixel camera of its own that draws nothing.
void BuildBallSwitch() {
    engine::GameObject* go = engine::GameObject::Create("BallSwitchManager");
    auto* swapper = go->AddComponent<BallSwitchManager>();
    swapper->firstBallIndicatorPrefab = &BallIndicatorPrefab();
    engine::GameObject* rayObject = engine::GameObject::Create("RayCamera", go->transform());
    auto* ray = rayObject->AddComponent<engine::Camera>();
    rayObject->AddComponent<UiMeshCamera>();
    ray->cullingMask = 0;
    ray->SetEnabled(false);
    swapper->rayCamera = ray;
}

}  // namespace

void BuildMenuScene(engine::Scene&) {
    BuildCamera();
    BuildBackdrop();
    BuildBallSwitch();
}

}  // namespace content
