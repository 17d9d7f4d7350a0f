#include "content/game/GameScene.h"

#include "content/game/GamePrefabs.h"

#include "Scripts/BoardSnapshotter.h"
#include "Scripts/Cat.h"
#include "Scripts/GameOverLineDisplayCheck.h"
#include "Scripts/Managers/AcceleratorManager.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/Managers/MergeManager.h"
#include "Scripts/NextBallGhost.h"
#include "Scripts/VFX/CameraShake.h"
#include "Scripts/WallFixer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace content {

namespace {

using engine::GameObject;
using L = BoardLayout;

GameObject* Sprite(const char* name, std::shared_ptr<engine::Sprite> sprite, glm::vec3 position,
                   glm::vec3 scale, int order, engine::Transform* parent = nullptr,
                   glm::vec4 color = glm::vec4(1.0f)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<engine::SpriteRenderer>(std::move(sprite));
    r->sortingOrder = order;
    r->color = color;
    return go;
}

float ScreenAspect() {
    const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
    return static_cast<float>(engine::Screen::height()) / w;
}

/// Half the width the board cameras show: the jar's, or more on a wider screen.
float VisibleHalfWidth() {
    return L::CameraSizeFor(ScreenAspect()) / ScreenAspect();
}

/// An orthographic camera looking down the board's axis, as both board cameras do.
engine::Camera* BoardCamera(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0.0f, 0.0f, L::kCameraZ});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = L::CameraSizeFor(ScreenAspect());
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 100.0f;
    camera->clearColor = GameArt().clearColor;
    return camera;
}

// Adds to the shared board camera what only the main one needs. The shake component gets this
// camera alone as its target, so the backdrop camera is not handed to it.
engine::Camera* BuildCamera() {
    engine::Camera* camera = BoardCamera("Main Camera");
    GameObject* go = camera->gameObject();
    go->tag = "MainCamera";
    camera->clearColorBuffer = false;  // over the backdrop camera's picture
    // Draws each layer except the backdrop's, the mirror of the mask in BuildBackdropCamera. If
    // this bit were left in, the background would be drawn a second time, over the first picture.
    camera->cullingMask = ~(1u << L::kBackdropLayer);
    go->AddComponent<CameraShake>()->target = camera;
    return camera;
}

/// The background before anything else: the beads' soft outlines blend over it. Drawn by
/// the main camera it would come after them and stop at their edges' depth.
void BuildBackdropCamera() {
    engine::Camera* camera = BoardCamera("Backdrop Camera");
    camera->depth = -1;
    camera->cullingMask = 1u << L::kBackdropLayer;
}

void BuildBackdrop() {
    const GameArtSet& art = GameArt();
    Sprite("Background", art.background, {0.0f, 0.0f, 30.0f},
           {BackgroundWidening(VisibleHalfWidth()), 1.0f, 1.0f}, -100)
        ->SetLayer(L::kBackdropLayer);
    // The container's bottom; its lit top edge is the floor beads rest on.
    // As wide as the screen shows (the picture spans the jar), and down past its bottom.
    const float across = std::max(1.0f, VisibleHalfWidth() / L::kJarHalfWidth);
    const float below = L::CameraSizeFor(ScreenAspect()) + L::kFloorTop;
    const float down = std::max(1.0f, (below + 0.2f) / 2.9f);
    Sprite("FloorSlab", art.floor, {0.0f, L::kFloorTop - 2.9f * down * 0.5f + 0.03f, 1.0f},
           {across, down, 1.0f}, -50);
}

/// The jar's side as the player sees it: a soft glass edge along the wall's inner face, from
/// the floor up past the game-over line. `inward` is +1 for the left wall, -1 for the right.
void BuildGlassEdge(GameObject* wall, float inward) {
    const GameArtSet& art = GameArt();
    constexpr float kBottom = L::kFloorTop, kTop = L::kGameOverLineY + 1.2f, kWidth = 0.32f;
    // Just inside the inner face, so it shows even where that face is the screen's edge;
    // drawn behind the beads, which may rest over it.
    const float x = inward * (L::kWallThickness * 0.5f + kWidth * 0.5f);
    Sprite("Glass", art.roundedBox, {x, (kBottom + kTop) * 0.5f, 0.6f},
           {kWidth / 2.56f, (kTop - kBottom) / 1.28f, 1.0f}, -40, wall->transform(),
           art.glassColor);
    Sprite("GlassShine", art.roundedBox,
           {x + inward * kWidth, (kBottom + kTop) * 0.5f + 0.4f, 0.6f},
           {0.1f / 2.56f, (kTop - kBottom - 1.6f) / 1.28f, 1.0f}, -39, wall->transform(),
           art.glassShine);
}

/// The jar's floor as glass too, as thick as its sides and across the jar between them.
void BuildGlassFloor(GameObject* board) {
    const GameArtSet& art = GameArt();
    constexpr float kThickness = 0.32f;
    const float across = 2.0f * std::min(L::kJarHalfWidth, VisibleHalfWidth());
    Sprite("GlassFloor", art.roundedBox, {0.0f, L::kFloorTop - kThickness * 0.5f + 0.02f, 0.6f},
           {across / 2.56f, kThickness / 1.28f, 1.0f}, -40, board->transform(), art.glassColor);
}

void BuildContainer(GameObject* board) {
    // Floor and walls are planes: a bead meets a plane in closed form, and cannot pass it.
    GameObject* floor = GameObject::Create("Floor", board->transform());
    floor->transform()->SetPosition({0.0f, L::kFloorTop, 0.0f});
    auto* floorPlane = floor->AddComponent<engine::PlaneCollider>();
    floorPlane->SetNormal({0.0f, 1.0f, 0.0f});
    floorPlane->SetMaterial(BeadMaterial());

    GameObject* walls = GameObject::Create(board::kWalls, board->transform());
    auto* fixer = walls->AddComponent<WallFixer>();
    fixer->wallThickness = L::kWallThickness;
    fixer->maxInnerHalfWidth = L::kJarHalfWidth;
    for (const char* side : {board::kLeftWall, board::kRightWall}) {
        const bool left = std::string(side) == board::kLeftWall;
        const float inward = left ? 1.0f : -1.0f;
        GameObject* wall = GameObject::Create(side, walls->transform());
        // The wall's object sits at its middle; the plane is its inner face.
        auto* plane = wall->AddComponent<engine::PlaneCollider>();
        plane->SetNormal({inward, 0.0f, 0.0f});
        plane->SetCenter({inward * L::kWallThickness * 0.5f, 0.0f, 0.0f});
        plane->SetMaterial(BeadMaterial());
        (left ? fixer->leftWall : fixer->rightWall) = wall->transform();
        BuildGlassEdge(wall, inward);
    }
    BuildGlassFloor(board);
}

// A guide that fades out downwards from the spawn height. It ends 50 units lower, at -43, far
// below the floor, so its end is out of view. At z -10 it lies between the camera at -20 and the
// beads.
engine::LineRenderer* BuildDropLine(GameObject* board) {
    GameObject* go = GameObject::Create("DropLine", board->transform());
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetWidth(0.06f);
    line->startColor = {1.0f, 1.0f, 1.0f, 0.75f};
    line->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    line->sortingOrder = 5;
    line->positions = {{0.0f, L::kSpawnY, -10.0f}, {0.0f, L::kSpawnY - 50.0f, -10.0f}};
    return line;
}

void BuildGameOverLine(GameObject* board) {
    const GameArtSet& art = GameArt();
    GameObject* go = GameObject::Create("GameOverLine", board->transform());
    go->transform()->SetPosition({0.0f, L::kGameOverLineY, 0.0f});
    GameObject* bar =
        Sprite("LineSprite", art.roundedBox, {0.0f, 0.0f, -1.0f},
               {11.2f / 2.56f, 0.09f / 1.28f, 1.0f}, 10, go->transform(), art.lineColor);
    auto* check = go->AddComponent<GameOverLineDisplayCheck>();
    check->checkDistance = {12.0f, 2.4f, 4.0f};
    check->gameOverLineRender = bar->GetComponent<engine::SpriteRenderer>();
    check->whatIsBall = 1u << L::kBallLayer;
    check->griginalColor = art.lineColor;
    check->flashColor = art.lineFlashColor;
}

void BuildCat(GameObject* board) {
    const GameArtSet& art = GameArt();
    GameObject* cat = Sprite(board::kCat, art.cat, {-4.1f, 8.45f, 2.0f}, {1.0f, 1.0f, 1.0f}, 2,
                             board->transform());
    auto* behaviour = cat->AddComponent<Cat>();
    behaviour->eyeMoveDistance = 0.07f;
    behaviour->lerpSpeed = 8.0f;
    // Eye sockets at the painted eye whites; the pupils move inside them.
    for (auto [name, x] :
         {std::pair{"LeftEyeSocket", -0.203f}, std::pair{"RightEyeSocket", 0.203f}}) {
        GameObject* socket = GameObject::Create(name, cat->transform());
        socket->transform()->SetLocalPosition({x, 0.234f, -0.1f});
        GameObject* pupil = Sprite("Pupil", art.disc, {0.0f, 0.0f, 0.0f}, {0.16f, 0.2f, 1.0f}, 3,
                                   socket->transform(), art.pupilColor);
        (std::string(name) == "LeftEyeSocket" ? behaviour->leftEye : behaviour->rightEye) =
            pupil->transform();
    }
}

void BuildManagers(GameObject* board, engine::LineRenderer* dropLine) {
    GameObject* ballsParent = GameObject::Create(board::kBalls, board->transform());
    GameObject* managers = GameObject::Create(board::kManagers, board->transform());

    auto* balls = managers->AddComponent<BallManager>();
    balls->ballPrefabs = BallTemplates();
    balls->SpawnYPos = L::kSpawnY;
    balls->dropLine = dropLine;
    balls->spawnDelay = 0.3f;
    balls->ballParent = ballsParent->transform();
    balls->ballMergeParticle = &MergeVfxPrefab();
    balls->whatisBallLayer = 1u << L::kBallLayer;
    balls->wallFixer = board->Find(board::kWalls)->GetComponent<WallFixer>();

    managers->AddComponent<MergeManager>();

    GameObject* ghost = Sprite(board::kNextBallGhost, GameArt().disc, {0.0f, L::kSpawnY, 0.0f},
                               glm::vec3(1.0f), 1, board->transform());
    auto* waiting = ghost->AddComponent<NextBallGhost>();
    waiting->ballManager = balls;
    waiting->ghost = ghost->GetComponent<engine::SpriteRenderer>();
    waiting->ghost->SetEnabled(false);

    auto* rewards = managers->AddComponent<InGameRewardManager>();
    rewards->rewardItemGenerateInterval = 10;
    rewards->InGameRewardItem = &RewardItemPrefab();

    auto* gameOver = managers->AddComponent<GameOverManager>();
    gameOver->gameOverLine = board->Find("GameOverLine")->transform();
    gameOver->ballsParent = ballsParent->transform();

    auto* boosters = managers->AddComponent<AcceleratorManager>();
    boosters->ballManager = balls;
    boosters->ballParent = ballsParent->transform();
    boosters->mergeVFXPrefab = &MergeVfxPrefab();
    boosters->smallBallTypes = {BallType::ZISHIYING, BallType::TIANQINGSHI, BallType::WEISHUIJING};

    // Last, so that a resumed board is put back after every manager has started.
    auto* snapshots = managers->AddComponent<BoardSnapshotter>();
    snapshots->ballManager = balls;
    snapshots->gameOverManager = gameOver;
    snapshots->acceleratorManager = boosters;
}

}  // namespace

void BuildGameScene(engine::Scene&) {
    engine::Physics::SetGravity({0.0f, -30.0f, 0.0f});
    BuildBackdropCamera();
    BuildCamera();
    BuildBackdrop();
    GameObject* board = GameObject::Create(board::kBoard);
    BuildContainer(board);
    engine::LineRenderer* dropLine = BuildDropLine(board);
    BuildGameOverLine(board);
    BuildCat(board);
    BuildManagers(board, dropLine);
}

}  // namespace content
