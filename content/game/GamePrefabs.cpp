#include "content/game/GamePrefabs.h"

#include "content/art/ArtCache.h"
#include "content/art/BeadKinds.h"
#include "content/art/GemImage.h"
#include "content/art/GemShaders.h"
#include "content/art/Painter.h"
#include "content/game/GameScene.h"
#include "content/ui/Style.h"

#include "Scripts/Ball.h"
#include "Scripts/GemLook.h"
#include "Scripts/InGameRewardItem.h"
#include "Scripts/VFX/BeadPop.h"
#include "Scripts/VFX/MergeVFX.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <string>

namespace content {

namespace {

/// The background picture's width in pixels, drawn at one pixel per unit.
constexpr int kBackgroundWidth = 16;

/// The bead sphere with stand-ins for beads small on screen: each level keeps the outline
/// (the two meridians facing the camera) within half a pixel of a circle up to a tenth
/// past its size, as the full mesh does for the biggest bead on a phone.
std::shared_ptr<engine::Mesh> BeadMesh() {
    // Radius 1, so that one mesh serves each kind; BuildBead scales it.
    auto full = engine::Mesh::Sphere(1.0f, 40, 28);
    full->detail = std::make_shared<engine::MeshDetail>(
        *full, std::vector<engine::MeshDetail::Level>{{engine::Mesh::Sphere(1.0f, 32, 22), 150.0f},
                                                      {engine::Mesh::Sphere(1.0f, 26, 16), 90.0f},
                                                      {engine::Mesh::Sphere(1.0f, 18, 12), 55.0f}});
    return full;
}

using Picture = ArtCache::PictureTask;

// A bead picture sits at its kind number minus one, as in GameArtSet, so the numbers must run from
// 1 to kBeadKindCount.
struct PictureTasks {
    Picture floor, cat, beads[kBeadKindCount], background, roundedBox, glowDot, disc, flash;
};

// Feeds both the flat picture and the material, so the two looks of a bead agree.
float Iridescence(BallType type) {
    return type == BallType::DANBAISHI ? 1.0f : 0.0f;  // the opal shimmers
}

// Largest first, so the last picture the menu waits for is a small one.
const PictureTasks& PicturesBeingPainted() {
    static const PictureTasks tasks = [] {
        ArtCache& cache = ArtCache::Boot();
        PictureTasks t;
        t.floor = cache.Picture("floor", [] { return PaintFloor(1080, 280); });
        t.cat = cache.Picture("cat", [] { return PaintCat(256); });
        for (const BeadKind& kind : BeadKinds())
            t.beads[static_cast<size_t>(kind.type) - 1] =
                cache.Picture("bead-" + std::to_string(static_cast<int>(kind.type)), [kind] {
                    return content::GemImage::Paint(128, kind.base, kind.highlight,
                                                    Iridescence(kind.type));
                });
        t.background = cache.Picture("background", [] {
            return PaintGradient(style::Rgb(0xFFF3EC), style::Rgb(0xF3D9DE), kBackgroundWidth, 256);
        });
        t.roundedBox =
            cache.Picture("rounded-box", [] { return PaintRoundedRect(256, 128, 60.0f); });
        t.glowDot = cache.Picture("glow", [] { return PaintGlow(64); });
        t.disc = cache.Picture("disc", [] { return PaintDisc(64); });
        t.flash = cache.Picture("flash", [] { return PaintGlow(64); });
        return t;
    }();
    return tasks;
}

GameArtSet MakeArt() {
    const PictureTasks& pictures = PicturesBeingPainted();
    GameArtSet art;
    art.background = WholeSprite(pictures.background.Get(), 1.0f);
    art.roundedBox = WholeSprite(pictures.roundedBox.Get(), 100.0f);
    art.glowDot = WholeSprite(pictures.glowDot.Get(), 100.0f);
    art.disc = WholeSprite(pictures.disc.Get(), 100.0f);
    art.flash = WholeSprite(pictures.flash.Get(), 64.0f);
    art.cat = WholeSprite(pictures.cat.Get(), 128.0f);
    art.floor = WholeSprite(pictures.floor.Get(), 96.0f);
    art.beadMesh = BeadMesh();
    for (const BeadKind& kind : BeadKinds()) {
        size_t i = static_cast<size_t>(kind.type) - 1;
        art.beads[i] = WholeSprite(pictures.beads[i].Get(), 128.0f);
        auto material = std::make_shared<engine::Material>(content::GemShaders::SoftGem());
        material->SetColor(kind.base);
        material->SetVector(GemLook::HighlightColor, kind.highlight);
        material->SetFloat("_Iridescence", Iridescence(kind.type));
        art.beadMaterials[i] = std::move(material);
    }
    return art;
}

// Fills one bead object for the prefab of its kind. Mesh, material and sprite come from the shared
// art set; the body, the collider and the "Gem" child are made anew for each bead.
void BuildBead(engine::GameObject& go, const BeadKind& kind) {
    const GameArtSet& art = GameArt();
    size_t i = static_cast<size_t>(kind.type) - 1;
    go.SetLayer(BoardLayout::kBallLayer);
    // This scale alone gives a bead its size: at a kind radius of 0.5, the mesh and the collider,
    // both of radius 1, come out at 0.5.
    go.transform()->SetLocalScale(glm::vec3(kind.radius));
    // The look on a child of its own, so the merge pop can scale it without the collider.
    engine::GameObject* gem = engine::GameObject::Create("Gem", go.transform());
    gem->SetLayer(BoardLayout::kBallLayer);
    gem->AddComponent<engine::MeshFilter>(art.beadMesh);
    gem->AddComponent<engine::MeshRenderer>(art.beadMaterials[i]);
    go.AddComponent<BeadPop>()->look = gem->transform();

    // Authored kinematic with the collider off: a held bead neither falls nor collides.
    auto* rb = go.AddComponent<engine::Rigidbody>();
    rb->SetMass(BeadMass(kind.radius));
    rb->SetKinematic(true);
    // Beads move in X and Y and turn about Z only, which keeps the play in one plane.
    rb->SetLinearFactor({1.0f, 1.0f, 0.0f});
    rb->SetAngularFactor({0.0f, 0.0f, 1.0f});
    rb->SetDamping(0.05f, 0.2f);
    auto* col = go.AddComponent<engine::CapsuleCollider>();
    col->SetRadius(1.0f);  // scaled by the bead's scale, the kind's radius
    col->SetHeight(2.0f);
    // Along Z, the one axis a bead may turn about, the capsule's section in the plane of play is a
    // circle, so turning does not change the outline that other beads touch.
    col->SetAxis(engine::CapsuleCollider::Axis::Z);
    col->SetMaterial(BeadMaterial());
    col->SetEnabled(false);

    auto* ball = go.AddComponent<Ball>();
    ball->ballType = kind.type;
    // A borrowed pointer: the static art set owns the sprite and must stay in place while beads
    // use it.
    ball->ballSprite = art.beads[i].get();
    ball->InitialSpawnRate = kind.spawnWeight;
}

std::vector<engine::Prefab> MakeBallPrefabs() {
    std::vector<engine::Prefab> prefabs;
    // The stored function refers to the kind instead of copying it, so BeadKinds() must hand out
    // entries that outlive the prefabs.
    for (const BeadKind& kind : BeadKinds())
        prefabs.push_back({"Ball_" + std::to_string(static_cast<int>(kind.type)),
                           [&kind](engine::GameObject& go) { BuildBead(go, kind); }});
    return prefabs;
}

const std::vector<engine::Prefab>& BallPrefabs() {
    static const std::vector<engine::Prefab> prefabs = MakeBallPrefabs();
    return prefabs;
}

}  // namespace

// Only sets the tasks up and collects no result. Call it early, so that the painting can be under
// way before GameArt is first needed.
void StartGameArt() {
    PicturesBeingPainted();
}

float BackgroundWidening(float halfWidth) {
    // A little past the edge, so no rounding leaves a seam of the clear colour.
    return std::max(1.0f, (2.0f * halfWidth + 0.5f) / static_cast<float>(kBackgroundWidth));
}

// The first call collects the pictures and may have to wait for them; later calls return the
// finished set.
const GameArtSet& GameArt() {
    static const GameArtSet art = MakeArt();
    return art;
}

engine::PhysicsMaterial BeadMaterial() {
    return {0.4f, 0.05f};
}

const engine::Prefab& BallPrefab(BallType kind) {
    // Finds the prefab by position, so the kind table must be in number order: kind 3 is read from
    // index 2, where the third entry must be "Ball_3".
    return BallPrefabs()[static_cast<size_t>(BeadKindOf(kind).type) - 1];
}

const std::vector<BallTemplate>& BallTemplates() {
    static const std::vector<BallTemplate> templates = [] {
        std::vector<BallTemplate> out;
        for (const BeadKind& kind : BeadKinds())
            out.push_back({&BallPrefab(kind.type), kind.type,
                           GameArt().beads[static_cast<size_t>(kind.type) - 1].get(),
                           kind.spawnWeight, kind.highlight, kind.base, kind.radius});
        return out;
    }();
    return templates;
}

const engine::Prefab& MergeVfxPrefab() {
    static const engine::Prefab prefab{
        "MergeVFX", [](engine::GameObject& go) {
            // Sizes and speeds are set per merge from the bead's radius (MergeVFX::SetSize).
            auto* particles = go.AddComponent<engine::ParticleSystem>();
            particles->playOnAwake = false;
            particles->duration = 0.5f;
            particles->bursts = {{0.0f, 24}};
            particles->startLifetime = 0.5f;
            particles->startColor = {1.0f, 0.97f, 0.9f, 1.0f};
            particles->endColor = {1.0f, 0.9f, 0.8f, 0.0f};
            particles->gravity = {0.0f, -2.0f, 0.0f};
            particles->drag = 1.5f;
            particles->sortingOrder = 20;
            particles->shader =
                engine::BuiltinShaders::Unlit();  // coloured dots that show on a pale board

            engine::GameObject* glintObject = engine::GameObject::Create("Glints", go.transform());
            auto* glints = glintObject->AddComponent<engine::ParticleSystem>();
            glints->playOnAwake = false;
            glints->duration = 0.5f;
            glints->bursts = {{0.0f, 16}};
            glints->startLifetime = 0.4f;
            glints->gravity = {0.0f, -1.0f, 0.0f};
            glints->drag = 2.0f;
            glints->sortingOrder = 21;  // added on top: the burst's bright core

            engine::GameObject* flashObject = engine::GameObject::Create("Flash", go.transform());
            flashObject->transform()->SetLocalPosition({0.0f, 0.0f, -0.5f});
            auto* flash = flashObject->AddComponent<engine::SpriteRenderer>(GameArt().flash);
            flash->sortingOrder = 19;
            flash->SetEnabled(false);

            auto* vfx = go.AddComponent<MergeVFX>();
            vfx->particleSystem = particles;
            vfx->glints = glints;
            vfx->flash = flash;
        }};
    return prefab;
}

const engine::Prefab& RewardItemPrefab() {
    static const engine::Prefab prefab{
        "InGameRewardItem", [](engine::GameObject& go) {
            auto* sprite = go.AddComponent<engine::SpriteRenderer>(GameArt().glowDot);
            sprite->color = {1.0f, 0.85f, 0.35f, 1.0f};
            sprite->sortingOrder = 30;
            auto* trail = go.AddComponent<engine::TrailRenderer>();
            trail->time = 0.25f;
            trail->sortingOrder = 29;
            auto* item = go.AddComponent<InGameRewardItem>();
            item->spriteRenderer = sprite;
            item->trailRenderer = trail;
            item->controlPointOffset = 4.0f;
            item->moveSpeed = 20.0f;
        }};
    return prefab;
}

}  // namespace content
