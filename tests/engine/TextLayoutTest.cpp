// Text layout with the default CJK font: wrapping, alignment, rich text, measuring.

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {
class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = Font::Default();
        // A fatal failure in SetUp keeps the test body from running, so the tests use font_
        // without checking it.
        ASSERT_NE(font_, nullptr) << "fonts-wqy-microhei must be installed";
    }
    /// Glyphs per line, lines told apart by their glyphs' top edges rounded to a line.
    std::vector<int> GlyphsPerLine(const TextLayout& layout, float lineHeight) {
        // The map keeps its keys sorted, so the counts come out from the top line down. A line
        // without drawn glyphs gets no entry.
        std::map<int, int> lines;
        for (const GlyphQuad& g : layout.glyphs)
            ++lines[static_cast<int>((g.min.y + g.max.y) * 0.5f / lineHeight)];
        std::vector<int> out;
        for (auto [line, count] : lines) out.push_back(count);
        return out;
    }
    std::shared_ptr<Font> font_;
};
}  // namespace

TEST_F(TextLayoutTest, OneLineOfChineseAndLatin) {
    TextStyle style{.fontSize = 48};
    TextLayout layout = font_->Layout("紫石英 Bead 123", {1000, 100}, style);
    EXPECT_EQ(layout.lineCount, 1);
    // Three Chinese characters, four letters and three digits make the ten.
    EXPECT_EQ(layout.glyphs.size(), 10u);  // spaces draw nothing
    // Layout and Measure must agree exactly, since callers size boxes with one and fill them with
    // the other.
    EXPECT_EQ(layout.textSize, font_->Measure("紫石英 Bead 123", style));
    EXPECT_NE(layout.atlas, nullptr);
    // Chinese glyphs are about one em wide, Latin ones narrower.
    EXPECT_NEAR(font_->Measure("紫", style).x, 48.0f, 2.0f);
    EXPECT_LT(font_->Measure("e", style).x, 36.0f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenChineseCharactersAndNeverBeforeClosingPunctuation) {
    TextStyle style{.fontSize = 48};
    float lineHeight = font_->Metrics(48).lineHeight;
    float em = font_->Measure("紫", style).x;
    struct Case {
        const char* text;
        float width;
        std::vector<int> glyphsPerLine;
    };
    // Widths are built from measured text, with a pixel or a part of an em to spare for rounding.
    // 3.2 em has room for "紫石英", but the comma may not start a line, so "英" moves down with it: 2,
    // 3 and 2 glyphs. A word without a break is cut where the width ends, so eleven letters fall
    // into 5, 5 and 1.
    const Case cases[] = {
        {"alpha beta gamma", font_->Measure("alpha beta", style).x + 1, {9, 5}},
        {"紫石英天青石微水晶", em * 4.5f, {4, 4, 1}},
        {"紫石英，天青石", em * 3.2f, {2, 3, 2}},  // "，" keeps "英" with it
        {"one\ntwo", 1000, {3, 3}},
        {"unbreakable", font_->Measure("unbre", style).x + 1, {5, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout = font_->Layout(c.text, {c.width, 400}, style);
        EXPECT_EQ(GlyphsPerLine(layout, lineHeight), c.glyphsPerLine);
        // The two pixels allow for a glyph's shape reaching slightly past the width it is counted
        // with.
        for (const GlyphQuad& g : layout.glyphs) EXPECT_LE(g.max.x, c.width + 2);
    }
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const glm::vec2 box(600, 200);
    // Gives the top-left corner of the first glyph. It is the same letter each time, so its own
    // offset inside its cell cancels out when two results are subtracted.
    auto firstGlyph = [&](TextAlignH h, TextAlignV v) {
        TextStyle style{.fontSize = 40, .horizontal = h, .vertical = v};
        return font_->Layout("Bead 123", box, style).glyphs.front().min;
    };
    glm::vec2 size = font_->Measure("Bead 123", TextStyle{.fontSize = 40});
    glm::vec2 topLeft = firstGlyph(TextAlignH::Left, TextAlignV::Top);
    glm::vec2 centre = firstGlyph(TextAlignH::Center, TextAlignV::Middle);
    glm::vec2 bottomRight = firstGlyph(TextAlignH::Right, TextAlignV::Bottom);
    // Centring moves the text by half of the free space, and right or bottom alignment by all of
    // it.
    EXPECT_NEAR(centre.x - topLeft.x, (box.x - size.x) / 2, 1.5f);
    EXPECT_NEAR(bottomRight.x - topLeft.x, box.x - size.x, 1.5f);
    EXPECT_NEAR(centre.y - topLeft.y, (box.y - size.y) / 2, 1.5f);
    EXPECT_NEAR(bottomRight.y - topLeft.y, box.y - size.y, 1.5f);
    EXPECT_GE(topLeft.x, 0.0f);
    EXPECT_GE(topLeft.y, 0.0f);
}

TEST_F(TextLayoutTest, LineHeightFollowsLineSpacing) {
    float single = font_->Measure("一\n二", TextStyle{.fontSize = 40}).y;
    float spaced = font_->Measure("一\n二", TextStyle{.fontSize = 40, .lineSpacing = 1.5f}).y;
    EXPECT_NEAR(single, 2 * font_->Metrics(40).lineHeight, 1.0f);
    // The spacing scales each line, the last one included: with lines of 50, two lines grow from
    // 100 to 150 and not just to 125.
    EXPECT_NEAR(spaced, 1.5f * single, 2.0f);
}

TEST_F(TextLayoutTest, RichTextColoursAndBold) {
    TextStyle style{.fontSize = 40, .color = {0.2f, 0.2f, 0.2f, 0.5f}};
    TextLayout layout = font_->Layout("<color=#FF0000>ab</color>c", {500, 100}, style);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[0].color,
              glm::vec4(1, 0, 0, 0.5f));  // the tag's colour, the text's alpha
    EXPECT_EQ(layout.glyphs[2].color, style.color);
    // Bold text is wider, so measuring has to read the tags as laying out does.
    EXPECT_GT(font_->Measure("<b>Bead</b>", style).x, font_->Measure("Bead", style).x);
    // Unknown or unclosed tags are plain text; without rich text, tags are too.
    EXPECT_EQ(font_->Layout("<i>x", {500, 100}, style).glyphs.size(), 4u);
    // With rich text off, each of the eight characters of the string is drawn.
    EXPECT_EQ(font_->Layout("<b>x</b>", {500, 100}, TextStyle{.richText = false}).glyphs.size(),
              8u);
    // "#12" is not a valid colour, so the whole tag stays as text: its 11 characters plus "a" and
    // "b" make 13.
    EXPECT_EQ(font_->Layout("a<color=#12>b", {500, 100}, style).glyphs.size(), 13u);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedOnceAndUploadedByRegion) {
    TextStyle style{.fontSize = 33};
    font_->Layout("龘", {100, 100}, style);
    const auto& atlas = font_->atlasTexture();
    // Taken after the first layout has put the glyph in the atlas. The second layout uses the same
    // character at the same size, so it must not change the texture again.
    uint32_t version = atlas->version();
    EXPECT_GT(atlas->dirtyRect().z, 0);
    font_->Layout("龘龘", {200, 100}, style);
    EXPECT_EQ(atlas->version(), version);  // cached
}

TEST_F(TextLayoutTest, AFullAtlasIsRefilledBetweenFramesSoNoGlyphStaysMissing) {
    // Every size a growing pop-up passes through is a glyph of its own: they fill the atlas.
    const uint32_t before = font_->generation();
    int size = 120;
    bool refused = false;
    // A glyph that finds no room comes back with size 0. The loop still adds one after the
    // refusal, so the refused size is size - 1: refused at 300, it ends with size at 301.
    for (; size < 800 && !refused; ++size) refused = font_->Glyph(U'龘', size, false).size.x == 0;
    // Makes sure the atlas really filled up before size reached 800; otherwise the checks below
    // would prove nothing.
    ASSERT_TRUE(refused);
    EXPECT_EQ(font_->generation(), before) << "layouts made this frame keep their places";
    EXPECT_EQ(font_->Glyph(U'龘', size - 1, false).size.x, 0) << "a refused glyph is not kept";
    Font::RefillFullAtlases();
    // The generation changes because the refill gives up the old glyph places, so layouts made
    // before it no longer match the atlas.
    EXPECT_EQ(font_->generation(), before + 1);
    const GlyphInfo& again = font_->Glyph(U'龘', size - 1, false);
    EXPECT_GT(again.size.x, 0);
    // The glyph got the first place in the emptied atlas, one texel in from the corner. The width
    // serves for both axes, so this counts on a square atlas.
    EXPECT_EQ(again.uvMin, glm::vec2(1.0f / static_cast<float>(font_->atlasTexture()->width())));
    Font::RefillFullAtlases();
    EXPECT_EQ(font_->generation(), before + 1) << "an atlas with room is left alone";
}

TEST(RichText, ParsesColours) {
    glm::vec4 c;
    EXPECT_TRUE(RichText::ParseColor("#FF8000", c));
    // Hex 80 is 128, and each channel is divided by 255.
    EXPECT_EQ(c, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    // Eight digits carry the alpha last: 128 / 255 is about 0.502. With six digits, as above,
    // alpha is 1.
    EXPECT_TRUE(RichText::ParseColor("#00000080", c));
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    // In turn: no hash, too few digits, digits that are not hex, and seven digits, which is
    // neither six nor eight.
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", "#FF8000F"})
        EXPECT_FALSE(RichText::ParseColor(bad, c)) << bad;
}

TEST(Font, AMissingFileIsALoggedNull) {
    // Has to exist before the load, so that the line logged by it is captured.
    LogCapture log;
    EXPECT_EQ(Font::Load({"/no/such/font.ttf", 0}), nullptr);
    EXPECT_TRUE(log.Contains("cannot open /no/such/font.ttf"));
}
