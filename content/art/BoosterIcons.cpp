#include "content/art/BoosterIcons.h"

#include "content/art/ArtCache.h"
#include "content/art/BeadKinds.h"
#include "content/art/PixelCanvas.h"

#include "Scripts/BoosterIds.h"
#include "content/art/GemImage.h"
#include "content/ui/Style.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cmath>

namespace content {

namespace {

const glm::vec4 kGold = style::Rgb(0xFFCF6E);
const glm::vec4 kWhite = style::Rgb(0xFFFFFF);

/// Icons are drawn on a 192-unit grid and scaled to the picture's size.
struct Icon {
    PixelCanvas canvas;
    float s;
    explicit Icon(int size) : canvas(size, size), s(size / 192.0f) {}
    // Turns grid coordinates into pixels. Gem and Twinkle call it themselves and take grid units,
    // while direct canvas calls need P or a factor of s.
    glm::vec2 P(float x, float y) const { return glm::vec2(x, y) * s; }

    void Badge() {
        glm::vec2 c = P(96, 96);
        float r = 90 * s;
        canvas.Fill(
            c - r, c + r,
            [&](glm::vec2 p) { return std::clamp(r - glm::length(p - c) + 0.5f, 0.0f, 1.0f); },
            [&](glm::vec2 p) {
                return glm::mix(style::Rgb(0xFFF7F5), style::Rgb(0xF9D3D8),
                                (p.y - (c.y - r)) / (2 * r));
            });
        canvas.Annulus(c, 86.5f * s, 5 * s, glm::vec4(glm::vec3(style::kRose), 0.55f));
    }
    void Gem(BallType kind, glm::vec2 centre, float radius) {
        const BeadKind& look = BeadKindOf(kind);
        int d = static_cast<int>(std::lround(radius * 2 * s));
        canvas.Glow(P(centre.x + 2, centre.y + 6), radius * 1.3f * s, style::Rgb(0x8C4D4D, 0.25f));
        auto gem = content::GemImage::Paint(d, look.base, look.highlight);
        glm::vec2 at = P(centre.x, centre.y) - d * 0.5f;
        canvas.Draw(*gem, glm::ivec2(std::lround(at.x), std::lround(at.y)));
    }
    void Twinkle(glm::vec2 at, float radius, glm::vec4 color) {
        canvas.Glow(P(at.x, at.y), radius * 1.6f * s, glm::vec4(glm::vec3(color), 0.35f));
        canvas.Sparkle(P(at.x, at.y), radius * s, radius * 0.3f * s, color);
    }
};

void ClearSmallBeads(Icon& icon) {
    glm::vec2 c = icon.P(96, 70);
    for (int i = 0; i < 8; ++i) {  // the burst's rays, long and short in turn
        float a = glm::radians(22.5f + 45.0f * i);
        glm::vec2 dir(std::cos(a), -std::sin(a));
        float from = 30 * icon.s, to = (i % 2 ? 45.0f : 54.0f) * icon.s;
        icon.canvas.Stroke(c + dir * from, c + dir * to, 8 * icon.s, style::kRose);
    }
    // The small beads sit in front of the rays that reach down to them.
    icon.Gem(BallType::ZISHIYING, {58, 136}, 25);
    icon.Gem(BallType::TIANQINGSHI, {134, 138}, 23);
    icon.Gem(BallType::WEISHUIJING, {96, 150}, 22);
    icon.Twinkle({96, 70}, 27, kGold);
    icon.canvas.Sparkle(c, 14 * icon.s, 4 * icon.s, kWhite);
    icon.Twinkle({152, 42}, 11, kGold);
    icon.Twinkle({40, 60}, 9, kGold);
}

void PickOneBead(Icon& icon) {
    icon.Gem(BallType::HONGMANAO, {96, 96}, 34);
    glm::vec2 c = icon.P(96, 96);
    icon.canvas.Annulus(c, 54 * icon.s, 8 * icon.s, style::kInk);
    for (int i = 0; i < 4; ++i) {  // sights at the four quarters, crossing the ring
        float a = glm::radians(90.0f * i);
        glm::vec2 dir(std::cos(a), -std::sin(a));
        icon.canvas.Stroke(c + dir * (42.0f * icon.s), c + dir * (72.0f * icon.s), 9 * icon.s,
                           style::kRose);
    }
    icon.Twinkle({140, 52}, 12, kGold);
}

void ShakeUp(Icon& icon) {
    const glm::vec2 bead{96, 92};
    for (int i = 0; i < 3; ++i) {  // trails below the rising bead
        float x = 72.0f + 24.0f * i, top = 136.0f + (i == 1 ? 0.0f : 6.0f);
        float bottom = i == 1 ? 172.0f : 160.0f;
        icon.canvas.Stroke(icon.P(x, top), icon.P(x, bottom), 8 * icon.s,
                           glm::vec4(glm::vec3(style::kRose), 0.8f));
    }
    icon.Gem(BallType::HAILANBAO, bead, 34);
    glm::vec2 c = icon.P(bead.x, bead.y);
    for (float r : {50.0f, 64.0f}) {  // shaking arcs either side
        float sweep = r < 55.0f ? 34.0f : 24.0f;
        icon.canvas.Arc(c, r * icon.s, glm::radians(-sweep), glm::radians(sweep), 7 * icon.s,
                        style::kInk);
        icon.canvas.Arc(c, r * icon.s, glm::radians(180.0f - sweep), glm::radians(180.0f + sweep),
                        7 * icon.s, style::kInk);
    }
    // An upward chevron above the bead.
    icon.canvas.Stroke(icon.P(74, 42), icon.P(96, 22), 9 * icon.s, style::kRose);
    icon.canvas.Stroke(icon.P(118, 42), icon.P(96, 22), 9 * icon.s, style::kRose);
}

}  // namespace

std::shared_ptr<engine::Texture> PaintBoosterIcon(const std::string& id, int size) {
    const BoosterIds::BoosterRow* booster = BoosterIds::Find(id);
    if (!booster) return nullptr;
    const std::array<void (*)(Icon&), BoosterIds::kCount> motifs{ClearSmallBeads, PickOneBead,
                                                                 ShakeUp};
    Icon icon(size);
    icon.Badge();
    motifs[BoosterIds::IndexOf(*booster)](icon);
    return icon.canvas.ToTexture();
}

namespace {

using IconTasks = std::array<ArtCache::PictureTask, BoosterIds::kCount>;

const IconTasks& IconsBeingPainted() {
    static const IconTasks tasks = [] {
        IconTasks t;
        for (size_t i = 0; i < t.size(); ++i) {
            const char* id = BoosterIds::Rows()[i].id;
            t[i] = ArtCache::Boot().Picture(id, [id] { return PaintBoosterIcon(id); });
        }
        return t;
    }();
    return tasks;
}

}  // namespace

void StartBoosterIcons() {
    IconsBeingPainted();
}

void RegisterBoosterIcons() {
    using Icons = std::array<std::shared_ptr<engine::Sprite>, BoosterIds::kCount>;
    static const Icons icons = [] {
        Icons out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = std::make_shared<engine::Sprite>(IconsBeingPainted()[i].Get(),
                                                      static_cast<float>(kBoosterIconSize));
        return out;
    }();
    for (size_t i = 0; i < icons.size(); ++i)
        engine::Resources::Add(std::string("Sprites/Booster/") + BoosterIds::Rows()[i].id,
                               icons[i]);
}

}  // namespace content
