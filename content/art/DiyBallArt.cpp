#include "content/art/DiyBallArt.h"

#include "content/art/ArtCache.h"
#include "content/art/BeadKinds.h"

#include "content/art/GemImage.h"
#include "content/panels/UiMeshCamera.h"

#include "Scripts/GemLook.h"
#include "Scripts/UI/UI_BallForDiy.h"
#include "Tools/02_SimpleUtils/SimpleRotate.h"
#include "content/art/GemShaders.h"
#include "content/ui/Style.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr int kPictureSize = 128;  // as the board's bead pictures

// Clamps an id into the table, so an unknown one yields an end bead instead of reading outside the
// arrays: 20 becomes 15 and -3 becomes 0.
size_t Index(int id) {
    return static_cast<size_t>(std::clamp(id, 0, kDiyBallCount - 1));
}

struct DiyBallSet {
    std::shared_ptr<engine::Mesh> sphere;
    std::array<std::shared_ptr<engine::Material>, kDiyBallCount> materials;
    std::array<std::shared_ptr<engine::Sprite>, kDiyBallCount> sprites;
    std::vector<engine::Prefab> prefabs;
};

// Declared ahead because the two need each other: BuildDiyBall reads Set, and Set stores lambdas
// that call BuildDiyBall. Those lambdas must not run while Set is still building, as re-entering a
// static's initialiser is undefined.
const DiyBallSet& Set();

/// A bead on a screen panel: drawn by the panel's mesh camera, tappable (a sphere the size
/// of the mesh), and slowly tumbling so its pattern shows.
void BuildDiyBall(engine::GameObject& go, int id) {
    go.SetLayer(kUiMeshLayer);
    go.AddComponent<engine::MeshFilter>(Set().sphere);
    go.AddComponent<engine::MeshRenderer>(Set().materials[Index(id)]);
    // Matches the radius Set gives the sphere mesh; change both together, or taps stop agreeing
    // with the visible bead.
    go.AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    go.AddComponent<UI_BallForDiy>();
    auto* spin = go.AddComponent<VeskStudio::Tools::_02_SimpleUtils::SimpleRotate>();
    spin->x = 0.3f;
    spin->y = 1.0f;
    spin->z = 0.2f;
    spin->rotateSpeed = 40.0f;
    spin->needRandom = true;
}

struct DiyBallPictures {
    ArtCache::PictureTask pattern;  ///< none for a plain stone
    ArtCache::PictureTask picture;
};

using PictureTasks = std::array<DiyBallPictures, kDiyBallCount>;

const PictureTasks& PicturesBeingPainted() {
    static const PictureTasks tasks = [] {
        PictureTasks t;
        for (int id = 0; id < kDiyBallCount; ++id) {
            const DiyBallLook& look = DiyBallLookOf(id);
            const std::string name = "workshop-bead-" + std::to_string(id);
            if (look.pattern.kind != GemPatternKind::None)
                t[Index(id)].pattern = ArtCache::Boot().Picture(
                    name + "-pattern", [look] { return PaintGemPattern(look.pattern); });
            t[Index(id)].picture = ArtCache::Boot().Picture(name, [look] {
                auto pattern = PaintGemPattern(look.pattern);
                return content::GemImage::Paint(kPictureSize, look.base, look.highlight,
                                                look.iridescence, pattern.get());
            });
        }
        return t;
    }();
    return tasks;
}

const DiyBallSet& Set() {
    static const DiyBallSet set = [] {
        const PictureTasks& pictures = PicturesBeingPainted();
        DiyBallSet s;
        s.sphere = engine::Mesh::Sphere(1.0f, 40, 28);
        for (int id = 0; id < kDiyBallCount; ++id) {
            const DiyBallLook& look = DiyBallLookOf(id);
            const DiyBallPictures& painted = pictures[Index(id)];
            auto material = std::make_shared<engine::Material>(content::GemShaders::Gem());
            if (painted.pattern.valid()) material->mainTexture = painted.pattern.Get();
            material->SetColor(look.base);
            material->SetVector(GemLook::HighlightColor, look.highlight);
            material->SetFloat("_Iridescence", look.iridescence);
            s.materials[Index(id)] = std::move(material);
            s.sprites[Index(id)] = std::make_shared<engine::Sprite>(
                painted.picture.Get(), static_cast<float>(kPictureSize));
            s.prefabs.push_back({"DiyBall_" + std::to_string(id),
                                 [id](engine::GameObject& go) { BuildDiyBall(go, id); }});
        }
        return s;
    }();
    return set;
}

}  // namespace

const DiyBallLook& DiyBallLookOf(int id) {
    // Dark stones get a lighter highlight so their glint and inner glow still read.
    using P = GemPatternKind;
    static const std::array<DiyBallLook, kDiyBallCount> looks = {{
        {/* 0 */ style::Rgb(0x9457D6),
         style::Rgb(0xE6CCFF),
         0.0f,
         {P::Bands, style::Rgb(0x6A37AE, 0.45f), style::Rgb(0xC7A2F2, 0.3f)}},
        {/* 1 */ style::Rgb(0x7FB2E6), style::Rgb(0xE6F4FF), 0.0f, {}},
        {/* 2 */ style::Rgb(0xDDE4EE),
         style::Rgb(0xFFFFFF),
         0.15f,
         {P::Cloud, style::Rgb(0xFFFFFF, 0.5f), style::Rgb(0xBFC8D6, 0.3f)}},
        {/* 3 */ style::Rgb(0xF2A2B6),
         style::Rgb(0xFFE4EC),
         0.0f,
         {P::Cloud, style::Rgb(0xFFD3DF, 0.45f), style::Rgb(0xE88CA4, 0.3f)}},
        {/* 4 */ style::Rgb(0xE8A62A), style::Rgb(0xFFE27A), 0.0f, {}},
        {/* 5 */ style::Rgb(0x26222E), style::Rgb(0x8A8FB0), 0.6f, {}},
        {/* 6 */ style::Rgb(0xDCE5F2), style::Rgb(0xB9D4FF), 0.9f, {}},
        {/* 7 */ style::Rgb(0x138A68),
         style::Rgb(0x7BE0B8),
         0.0f,
         {P::Bands, style::Rgb(0x07513B, 0.85f), style::Rgb(0x4FD09C, 0.6f)}},
        {/* 8 */ style::Rgb(0x2A45A8),
         style::Rgb(0x8FA8FF),
         0.0f,
         {P::Flecks, style::Rgb(0xF4CF6A, 1.0f), style::Rgb(0xC9D4F0, 0.45f)}},
        {/* 9 */ style::Rgb(0x9C5A1C),
         style::Rgb(0xF2C063),
         0.0f,
         {P::Stripes, style::Rgb(0xE0A445, 0.75f), style::Rgb(0x3E230C, 0.7f)}},
        {/* 10 */ style::Rgb(0xC9DCCB),
         style::Rgb(0xF2FFF3),
         0.0f,
         {P::Phantom, style::Rgb(0x3E9152, 0.85f), style::Rgb(0x1F6B36, 0.6f)}},
        {/* 11 */ style::Rgb(0x7E1530), style::Rgb(0xE8546E), 0.0f, {}},
        {/* 12 */ style::Rgb(0xB3262B),
         style::Rgb(0xFF8A80),
         0.0f,
         {P::Rings, style::Rgb(0xE0655A, 0.5f), style::Rgb(0x7A1218, 0.5f)}},
        {/* 13 */ style::Rgb(0xF2C25E),
         style::Rgb(0xFFF3D6),
         0.0f,
         {P::Cloud, style::Rgb(0xFFE7AE, 0.6f), style::Rgb(0xDB9833, 0.5f)}},
        {/* 14 */ style::Rgb(0xE8E3CF),
         style::Rgb(0xFFFFF4),
         0.0f,
         {P::Cloud, style::Rgb(0xFAF8EE, 0.5f), style::Rgb(0xD2CBB0, 0.35f)}},
        {/* 15 */ style::Rgb(0x0B7A48),
         style::Rgb(0x5CE3A0),
         0.0f,
         {P::Cloud, style::Rgb(0x05512D, 0.35f), style::Rgb(0x2FA56C, 0.25f)}},
    }};
    return looks[Index(id)];
}

// The reference points into the static set, so callers may keep it while the program runs.
const engine::Prefab& DiyBallPrefab(int id) {
    return Set().prefabs[Index(id)];
}

const std::shared_ptr<engine::Sprite>& DiyBallSprite(int id) {
    return Set().sprites[Index(id)];
}

// Hands out the set's own material, not a copy: a colour changed through this pointer changes for
// everyone holding that id's material.
std::shared_ptr<engine::Material> DiyBallMaterial(int id) {
    return Set().materials[Index(id)];
}

// The returned handles are ignored; the call is made to start the jobs. It does not wait for them,
// and a repeated call starts nothing more.
void StartDiyBallArt() {
    PicturesBeingPainted();
}

void RegisterDiyBallArt() {
    const DiyBallSet& set = Set();
    for (int id = 0; id < kDiyBallCount; ++id) {
        // Paths end in the bare id, so bead 7 is found under Sprites/DiyBall/7 and
        // Prefabs/DiyBall/7. The template is registered as a pointer into the vector, which holds
        // because the vector does not grow once the set is built.
        engine::Resources::Add("Sprites/DiyBall/" + std::to_string(id), set.sprites[Index(id)]);
        // The registry holds templates by mutable pointer; nobody edits one after boot.
        engine::Resources::Register("Prefabs/DiyBall/" + std::to_string(id),
                                    const_cast<engine::Prefab*>(&set.prefabs[Index(id)]));
    }
}

}  // namespace content
