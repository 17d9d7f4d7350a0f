/*
 * Paints the on and off pictures of a toggle with PixelCanvas once and hands out pointers to them.
 */
#include "content/art/SwitchArt.h"

#include "content/art/PixelCanvas.h"
#include "content/ui/Style.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace content {

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 110;

std::shared_ptr<engine::Sprite> Paint(bool on) {
    PixelCanvas c(kWidth, kHeight);
    const float mid = kHeight / 2.0f;
    const glm::vec4 track = on ? style::kRose : style::Rgb(0xD9C7CA);
    // The caps add 52 px to each end, so the track spans x = 3 to 197 of 200.
    c.Stroke({mid, mid}, {kWidth - mid, mid}, kHeight - 6.0f, track);
    const float knobX = on ? kWidth - mid : mid;
    // Painted before the knob and 4 px lower, so it shows as a shadow around it.
    c.Glow({knobX, mid + 4.0f}, 46.0f, style::Rgb(0x8C4D4D, 0.3f));
    c.Disc({knobX, mid}, 40.0f, style::Rgb(0xFFFFFF));
    return std::make_shared<engine::Sprite>(c.ToTexture(), static_cast<float>(kHeight));
}

}  // namespace

const engine::Sprite* SwitchSprite(bool on) {
    // The first call paints both pictures; the statics own them, so callers must not delete the
    // pointer.
    static const std::shared_ptr<engine::Sprite> onSprite = Paint(true);
    static const std::shared_ptr<engine::Sprite> offSprite = Paint(false);
    return on ? onSprite.get() : offSprite.get();
}

}  // namespace content
