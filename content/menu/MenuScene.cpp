#include "content/menu/MenuScene.h"

#include "content/game/GamePrefabs.h"
#include "content/game/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace content {

namespace {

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
    const Spot spots[] = {{1, {-4.4f, 7.9f, 0}, 0.8f},  {4, {4.5f, 6.6f, 0}, 1.0f},   {7, {-4.7f, 2.4f, 0}, 0.9f},
                          {9, {4.6f, -0.4f, 0}, 1.1f},  {12, {-4.2f, -5.8f, 0}, 1.2f}, {3, {4.4f, -6.9f, 0}, 0.8f},
                          {6, {-3.2f, -8.9f, 0}, 0.7f}, {10, {3.0f, 9.1f, 0}, 0.7f}};
    const GameArtSet& art = GameArt();
    float delay = 0.0f;
    for (const Spot& spot : spots) {
        engine::GameObject* bead = engine::GameObject::Create("Bead");
        bead->transform()->SetPosition(spot.position);
        bead->transform()->SetLocalScale(glm::vec3(spot.scale));
        auto* r = bead->AddComponent<engine::SpriteRenderer>(art.beads[static_cast<size_t>(spot.kind - 1)]);
        r->color.a = 0.9f;
        engine::Tween::Move(bead->transform(), spot.position + glm::vec3(0.0f, 0.35f, 0.0f), 2.2f + delay)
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

}  // namespace

void BuildMenuScene(engine::Scene&) {
    BuildCamera();
    BuildBackdrop();
}

}  // namespace content
