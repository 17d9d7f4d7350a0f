/*
 * Checks the geometry that images and text produce. Fill shapes are tested as bare quads in a unit
 * rectangle, by area and by sample points, without an engine. The fixture tests then go through
 * the whole UI: set properties, run a frame, read the vertices from the canvas's draw list and
 * measure them in pixels.
 */
#include "UiFixture.h"

#include "engine/tween/Tween.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

/// Area of the quads (two triangles each), in units of the whole rectangle. Radial fills
/// sweep angles, so only quarter turns match their area exactly.
float Area(const std::vector<FillQuad>& quads) {
    float area = 0.0f;
    for (const FillQuad& q : quads) {
        // Shoelace sum over the four edges, which gives twice the signed area. The unit square
        // yields 2 and thus area 1; taking the absolute value makes the winding irrelevant.
        float twice = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 a = q[i], b = q[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        area += std::abs(twice) * 0.5f;
    }
    return area;
}

bool Inside(const std::vector<FillQuad>& quads, glm::vec2 p) {
    for (const FillQuad& q : quads) {
        for (int tri = 0; tri < 2; ++tri) {
            // Splits the quad into the triangles 0-1-2 and 0-2-3, both fanned out from its first
            // corner.
            const glm::vec2 a = q[0], b = q[tri + 1], c = q[tri + 2];
            auto side = [&](glm::vec2 u, glm::vec2 v) {
                return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
            };
            const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
            // A point is outside when it lies left of one edge and right of another. Equal signs
            // mean inside for either winding, and a zero, on an edge, counts as inside.
            const bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
            if (!(hasNeg && hasPos)) return true;
        }
    }
    return false;
}

}  // namespace

TEST(ImageFill, EachMethodShowsTheFilledShareFromItsOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        glm::vec2 shown;   ///< a point that must be filled
        glm::vec2 hidden;  ///< one that must not
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, true, {0.1f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 1, 0.25f, true, {0.9f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 1, 0.3f, true, {0.5f, 0.9f}, {0.5f, 0.5f}},
        {FillMethod::Radial90, 0, 0.5f, true, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial180, 0, 0.5f, true, {0.1f, 0.4f}, {0.9f, 0.4f}},
        {FillMethod::Radial360, 0, 0.25f, true, {0.2f, 0.3f}, {0.8f, 0.3f}},
        {FillMethod::Radial360, 0, 0.25f, false, {0.8f, 0.3f}, {0.2f, 0.3f}},
        {FillMethod::Radial360, 2, 0.75f, true, {0.8f, 0.8f}, {0.2f, 0.9f}},
    };
    // For example, a horizontal fill of 0.25 from origin 1 covers x from 0.75 to 1, so 0.9 is
    // shown and 0.6 is not. A clockwise quarter of Radial360 from origin 0 starts at the bottom
    // and covers the lower left; counter-clockwise it covers the lower right.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "method " << static_cast<int>(c.method) << " origin " << c.origin
                     << " amount " << c.amount << " clockwise " << c.clockwise);
        const auto quads = FilledShape(c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(Area(quads), c.amount, 1e-4f);
        EXPECT_TRUE(Inside(quads, c.shown));
        EXPECT_FALSE(Inside(quads, c.hidden));
    }
}

TEST(ImageFill, NothingAtZeroAndTheWholeRectangleAtOne) {
    // An amount of zero must give no quads at all, not quads without area.
    EXPECT_TRUE(FilledShape(FillMethod::Radial360, 0, 0.0f, true).empty());
    EXPECT_NEAR(Area(FilledShape(FillMethod::Radial360, 3, 1.0f, true)), 1.0f, 1e-5f);
}

using UiImage = UiFixture;

TEST_F(UiImage, AFillTweenAnimatesTheAmountAndItStaysInRange) {
    Image* bar = ImageBox("bar", {0, 0}, {400, 40});
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.0f);
    Tween::Fill(bar, 0.5f, 0.3f);
    h.RunFor(0.3f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    // Values above 1 are cut to 1 when they are set, so the getter never shows the 1.7.
    bar->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    bar->SetFillAmount(0.25f);
    h.RunFrames(1);
    const auto& v = canvas->drawList().vertices();
    // A horizontal fill needs a single quad. Its first two vertices are the ends of the bottom
    // edge, and their distance is 0.25 x 400.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 100.0f, 0.01f) << "a quarter of 400 pixels";
}

TEST_F(UiImage, TextIsLaidOutInItsBoxThroughTheFontAndTintedByItsColour) {
    RectTransform* box = Box("label", {0.5f, 0.5f}, {0, 0}, {600, 100});
    auto* label = box->gameObject()->AddComponent<Text>();
    label->SetText("最高分: 1,234");
    label->alignment = TextAlignment::MiddleCenter;
    label->color = {1, 0.5f, 0, 1};
    h.RunFrames(1);
    const auto& v = canvas->drawList().vertices();
    ASSERT_FALSE(v.empty()) << "the default font must be installed (fonts-wqy-microhei)";
    // Starts with the bounds inside out, so the first vertex replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const UiVertex& vertex : v) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    const Rect screen = box->ScreenRect();
    EXPECT_GE(lo.x, screen.min.x);
    EXPECT_LE(hi.x, screen.max.x);
    // Glyph shapes are not symmetric about the line's middle, so the centre may be off by up to 12
    // pixels.
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 540.0f, 12.0f) << "centred";
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 960.0f, 12.0f);
    EXPECT_EQ(v[0].color, glm::vec4(1, 0.5f, 0, 1));
    EXPECT_GT(label->PreferredSize().x, 100.0f);
}
