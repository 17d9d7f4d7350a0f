// The CPU painter behind the configuration's pictures.

#include "content/art/PixelCanvas.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

using content::PixelCanvas;

// The slow canvas is the reference: it asks for the coverage at each point of the whole 64 by 64
// area, so whatever way Annulus splits the ring has to end in the same bytes.
TEST(PixelCanvas, TheRingPaintedSpanBySpanMatchesItPaintedPixelByPixel) {
    struct Case {
        glm::vec2 centre;
        float radius, width;
    };
    const Case cases[] = {
        {{32.0f, 32.0f}, 20.0f, 4.0f},  // thin, centred on a pixel corner
        {{31.3f, 33.7f}, 9.5f, 3.0f},   // off the grid
        {{32.0f, 32.0f}, 3.0f, 8.0f},   // so thick there is no hole
        {{4.0f, 60.0f}, 24.0f, 6.0f},   // partly off the canvas
        {{32.0f, 32.0f}, 0.6f, 1.0f},   // a dot
    };
    const glm::vec4 rose{0.94f, 0.47f, 0.5f, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ring r " << c.radius << " w " << c.width);
        PixelCanvas fast(64, 64), slow(64, 64);
        fast.Annulus(c.centre, c.radius, c.width, rose);
        float h = c.width * 0.5f;
        slow.Fill(
            glm::vec2(0.0f), glm::vec2(64.0f),
            [&](glm::vec2 p) {
                // Distance to the band's edge, negative inside it. With radius 20 and width 4, h
                // is 2, and a point 21.8 from the centre gives 1.8 - 2 = -0.2, a coverage of 0.7.
                // With radius 3 and width 8 the centre itself gives 3 - 4 = -1, full coverage,
                // hence no hole.
                float d = std::abs(glm::length(p - c.centre) - c.radius) - h;
                return std::clamp(0.5f - d, 0.0f, 1.0f);
            },
            [&](glm::vec2) { return rose; });
        auto a = fast.ToTexture(), b = slow.ToTexture();
        // Counts bytes, not pixels, so one wrong pixel can add up to four.
        int differing = 0;
        for (size_t i = 0; i < a->pixels().size(); ++i)
            differing += a->pixels()[i] != b->pixels()[i];
        EXPECT_EQ(differing, 0) << "every pixel once, none twice";
    }
}

TEST(PixelCanvas, PaintingOverClearKeepsTheColourAndCoverageBecomesAlpha) {
    PixelCanvas c(8, 8);
    c.Fill(
        glm::vec2(0.0f), glm::vec2(8.0f), [](glm::vec2 p) { return p.x < 4.0f ? 1.0f : 0.25f; },
        [](glm::vec2) { return glm::vec4(0.2f, 0.4f, 0.6f, 1.0f); });
    auto t = c.ToTexture();
    auto px = [&](int x, int y) { return &t->pixels()[(static_cast<size_t>(y) * 8 + x) * 4]; };
    EXPECT_EQ(px(1, 1)[0], 51);
    EXPECT_EQ(px(1, 1)[3], 255);
    EXPECT_EQ(px(6, 1)[2], 153) << "a partly covered pixel keeps the full colour";
    // A coverage of 0.25 times 255 is 63.75, which rounds to 64, while the blue above stays at 0.6
    // times 255 = 153 and is not darkened by the coverage.
    EXPECT_EQ(px(6, 1)[3], 64);
}
