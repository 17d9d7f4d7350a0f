#include "content/art/BraceletArt.h"

#include "content/art/ArtCache.h"
#include "content/art/BeadKinds.h"
#include "content/art/PixelCanvas.h"

#include "content/art/GemImage.h"
#include "content/ui/Style.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>
#include <string>

namespace content {

namespace {

constexpr int kPaletteColumns = kBraceletSlots + 1;  // the last column is the cord's
constexpr float kCordRadius = 0.07f;
const glm::vec4 kSilk = style::Rgb(0xE3CDB0);
const glm::vec4 kSilkSheen = style::Rgb(0xFFF3DD);

/// Slot `slot`'s angle in radians: slot 0 at the bottom, counter-clockwise as seen.
float SlotAngle(int slot) {
    // Slots are 20 degrees apart: slot 0 at -90, slot 1 at -70, slot 9 at 90, the top.
    return glm::radians(-90.0f + 360.0f / kBraceletSlots * slot);
}

// Aims at the middle of a texel, so rounding cannot slip into a neighbour: column 0 gives 0.5 /
// 19, about 0.026, and column 18 about 0.974.
float PaletteU(int column) {
    return (column + 0.5f) / kPaletteColumns;
}

bool Shimmers(int kind) {
    return kind == static_cast<int>(BallType::DANBAISHI);
}

struct BraceletSet {
    std::shared_ptr<engine::Mesh> mesh;
    std::array<std::shared_ptr<engine::Texture>, kBraceletCount> palettes;
    std::array<std::shared_ptr<engine::Sprite>, kBraceletCount> cards;
};

using CardTasks = std::array<ArtCache::PictureTask, kBraceletCount>;

// The cards are most of boot's painting: each on the worker pool from the first call on.
const CardTasks& CardsBeingPainted() {
    static const CardTasks tasks = [] {
        CardTasks t;
        for (int id = 1; id <= kBraceletCount; ++id)
            t[id - 1] = ArtCache::Boot().Picture(
                "bracelet-card-" + std::to_string(id),
                [kinds = BraceletBeadKinds(id)] { return PaintBraceletCard(kinds); });
        return t;
    }();
    return tasks;
}

const BraceletSet& Bracelets() {
    static const BraceletSet set = [] {
        // Asked for first, so that the workers can paint the cards while this thread builds the
        // mesh and palettes, even if StartBraceletArt was never called.
        const CardTasks& cards = CardsBeingPainted();
        BraceletSet s;
        s.mesh = BuildBraceletMesh();
        for (int id = 1; id <= kBraceletCount; ++id) {
            s.palettes[id - 1] = PaintBraceletPalette(BraceletBeadKinds(id));
            s.cards[id - 1] = std::make_shared<engine::Sprite>(cards[id - 1].Get(), 100.0f);
        }
        return s;
    }();
    return set;
}

}  // namespace

const std::vector<int>& BraceletBeadKinds(int id) {
    static const std::array<std::vector<int>, kBraceletCount> kinds = {{
        {1, 3},
        {2, 3},
        {4, 6},
        {5, 11},
        {6, 3},
        {7, 10},
        {8, 6},
        {9, 2},
        {10, 3},
        {11, 6},
        {12, 11},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    }};
    return kinds[static_cast<size_t>(std::clamp(id, 1, kBraceletCount) - 1)];
}

// Kinds repeat round the ring: {1, 3} gives 1, 3, 1 and so on, and the twelve-kind list starts
// over at slot 12, so slots 12 to 17 hold kinds 1 to 6. An empty list counts as kind 1, which also
// avoids a division by zero.
int BraceletSlotKind(const std::vector<int>& kinds, int slot) {
    if (kinds.empty()) return 1;
    return kinds[static_cast<size_t>(slot) % kinds.size()];
}

std::shared_ptr<engine::Mesh> BuildBraceletMesh() {
    auto sphere = engine::Mesh::Sphere(1.0f, 32, 24);
    auto cord = engine::Mesh::Torus(kBraceletRingRadius, kCordRadius, 144, 12);
    // The cord has to be the first part and the beads must follow in slot order, because the
    // column arithmetic below counts vertices on that basis.
    std::vector<engine::Mesh::Part> parts{{cord.get(), glm::mat4(1.0f), kSilk, kSilkSheen}};
    for (int i = 0; i < kBraceletSlots; ++i) {
        float a = SlotAngle(i);
        glm::mat4 at = glm::translate(glm::mat4(1.0f),
                                      kBraceletRingRadius * glm::vec3(std::cos(a), std::sin(a), 0));
        // The scale is applied before the move, so the unit sphere shrinks about its own centre
        // and stays on the ring.
        parts.push_back({sphere.get(), glm::scale(at, glm::vec3(kBraceletBeadRadius))});
    }
    auto mesh = engine::Mesh::Combine(parts);

    // Each part's vertices name their palette column; Combine keeps the parts in order.
    std::vector<engine::MeshVertex>& v = mesh->EditVertices();
    const size_t cordCount = cord->vertices().size(), beadCount = sphere->vertices().size();
    for (size_t i = 0; i < v.size(); ++i) {
        // The first cordCount vertices take column 18. After them each run of beadCount vertices
        // is one slot: vertex cordCount + beadCount is the first of slot 1.
        int column = i < cordCount ? kBraceletSlots : static_cast<int>((i - cordCount) / beadCount);
        // Only u is replaced; v keeps the value the combined mesh gave it.
        v[i].uv.x = PaletteU(column);
    }
    return mesh;
}

std::shared_ptr<engine::Texture> PaintBraceletPalette(const std::vector<int>& kinds) {
    // Starts as 19 * 2 * 4 = 152 bytes of 255. The loop below stops at slot 17, so the cord's
    // column stays opaque white in both rows.
    std::vector<uint8_t> rgba(static_cast<size_t>(kPaletteColumns) * 2 * 4, 255);
    auto put = [&](int column, int row, glm::vec4 c) {
        uint8_t* p = &rgba[(static_cast<size_t>(row) * kPaletteColumns + column) * 4];
        for (int k = 0; k < 4; ++k)
            p[k] = static_cast<uint8_t>(std::lround(glm::clamp(c[k], 0.0f, 1.0f) * 255.0f));
    };
    for (int slot = 0; slot < kBraceletSlots; ++slot) {
        int kind = BraceletSlotKind(kinds, slot);
        const BeadKind& look = BeadKindOf(static_cast<BallType>(kind));
        // Base alpha acts as a flag, not as transparency: 0 marks the shimmering kind.
        put(slot, 0, glm::vec4(glm::vec3(look.base), Shimmers(kind) ? 0.0f : 1.0f));
        put(slot, 1, glm::vec4(glm::vec3(look.highlight), 1.0f));
    }
    auto texture = engine::Texture::FromPixels(kPaletteColumns, 2, rgba.data());
    texture->linearFilter = false;  // one texel per bead: no bleeding between neighbours
    return texture;
}

std::shared_ptr<engine::Texture> PaintBraceletCard(const std::vector<int>& kinds, int size) {
    PixelCanvas canvas(size, size);
    const float s = size / 512.0f;
    const glm::vec2 centre(size * 0.5f);
    const float ring = 196.0f * s, beadRadius = 31.0f * s;
    auto slotCentre = [&](int slot) {
        float a = SlotAngle(slot);
        return centre + ring * glm::vec2(std::cos(a), -std::sin(a));
    };

    for (int i = 0; i < kBraceletSlots; ++i)  // soft contact shadows, below and to the right
        canvas.Glow(slotCentre(i) + glm::vec2(3.0f, 7.0f) * s, beadRadius * 1.35f,
                    style::Rgb(0x8C4D4D, 0.22f));
    canvas.Annulus(centre, ring, 7.0f * s, kSilk);
    canvas.Annulus(centre + glm::vec2(-0.8f, -1.2f) * s, ring, 2.2f * s,
                   glm::vec4(glm::vec3(kSilkSheen), 0.8f));

    // One painted gem per kind, drawn at every slot of that kind.
    const int diameter = static_cast<int>(std::lround(beadRadius * 2.0f));
    std::array<std::shared_ptr<engine::Texture>, kBeadKindCount> gems;
    for (int i = 0; i < kBraceletSlots; ++i) {
        int kind = BraceletSlotKind(kinds, i);
        auto& gem = gems[static_cast<size_t>(kind - 1)];
        if (!gem) {
            const BeadKind& look = BeadKindOf(static_cast<BallType>(kind));
            gem = content::GemImage::Paint(diameter, look.base, look.highlight,
                                           Shimmers(kind) ? 1.0f : 0.0f);
        }
        glm::vec2 c = slotCentre(i);
        canvas.Draw(*gem, glm::ivec2(std::lround(c.x - diameter * 0.5f),
                                     std::lround(c.y - diameter * 0.5f)));
    }
    return canvas.ToTexture();
}

void StartBraceletArt() {
    CardsBeingPainted();
}

void RegisterBraceletArt() {
    const BraceletSet& set = Bracelets();
    engine::Resources::Add("Meshes/Bracelet", set.mesh);
    // Ids and resource names count from 1, the arrays from 0.
    for (int id = 1; id <= kBraceletCount; ++id) {
        engine::Resources::Add("Textures/Bracelet/" + std::to_string(id), set.palettes[id - 1]);
        engine::Resources::Add("Sprites/Bracelet/" + std::to_string(id), set.cards[id - 1]);
    }
}

}  // namespace content
