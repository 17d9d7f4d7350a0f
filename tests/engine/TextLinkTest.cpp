// Links in text: the <link> and <u> markup, where a laid-out link lies line by line, and
// which link a screen pixel falls on through an overlay canvas and a camera canvas.

#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

/// The parsed characters as text, their link numbers as one digit each ('.' for none) and
/// the link ids.
struct Parsed {
    std::string text;
    // One entry for each parsed character, not each byte, so it can be shorter than text: "《用户协议》"
    // has six entries.
    std::string links;
    // A link's number is the index of its id here.
    std::vector<std::string> ids;
};

// Appends one code point as UTF-8, so that parsed characters can be compared with string literals.
// The ranges decide between one and four bytes.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The first byte takes the top four bits and the next two take six bits each: U+7528, "用",
        // becomes E7 94 A8.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Flattens the parser's output into strings that can be compared and printed. With tags false, the
// markup is to be taken as plain text.
Parsed ParseLinks(std::string_view markup, bool tags = true) {
    Parsed out;
    for (const StyledChar& c : RichText::Parse(markup, tags, false, &out.ids)) {
        AppendUtf8(out.text, c.codePoint);
        // A negative number means that the character is in no link. A single digit only works up
        // to link 9, which is enough for the cases here.
        out.links += c.link < 0 ? '.' : static_cast<char>('0' + c.link);
    }
    return out;
}

TEST(RichTextLinks, MarkupCasesParseToTheirCharactersLinksAndIds) {
    struct Case {
        const char* markup;
        Parsed expected;
    };
    const Case cases[] = {
        {"ab<link=\"x\">cd</link>e", {"abcde", "..00.", {"x"}}},
        {"<link=x>a</link><link=y>b</link>", {"ab", "01", {"x", "y"}}},
        {"<link=\"x\">cd", {"cd", "00", {"x"}}},  // unclosed: runs to the end
        {"<link=\"a\">b<link=\"c\">d</link>e</link>f", {"bdef", "010.", {"a", "c"}}},  // nested
        {"a<link=\"x\"></link>b", {"ab", "..", {"x"}}},      // empty: listed, covers nothing
        {"<link=\"\">w</link>v", {"wv", "..", {}}},          // empty id: no link
        {"a</link>b", {"ab", "..", {}}},                     // stray close is dropped
        {"<link=\"x>y", {"<link=\"x>y", "..........", {}}},  // unbalanced quote: plain text
        {"<link>y", {"<link>y", ".......", {}}},             // no id: not a tag
        {"<color=#FF0000><link=\"x\">a</color>b</link>c", {"abc", "00.", {"x"}}},
        {"<link=\"x\">《用户协议》</link>", {"《用户协议》", "000000", {"x"}}},
    };
    for (const Case& c : cases) {
        const Parsed got = ParseLinks(c.markup);
        EXPECT_EQ(got.text, c.expected.text) << c.markup;
        EXPECT_EQ(got.links, c.expected.links) << c.markup;
        EXPECT_EQ(got.ids, c.expected.ids) << c.markup;
    }
    const Parsed plain = ParseLinks("<link=x>a</link>", false);
    EXPECT_EQ(plain.text, "<link=x>a</link>") << "without rich text every tag is text";
    EXPECT_TRUE(plain.ids.empty());
}

TEST(RichTextLinks, UnderlineNestsAndDropsAStrayClose) {
    std::string flags;
    for (const StyledChar& c : RichText::Parse("<u>a<u>b</u>c</u>d</u>e", true, false))
        flags += c.underline ? 'u' : '.';
    // The depth is 1 at "a", 2 at "b", 1 again at "c" and 0 at "d". The extra close before "e"
    // changes nothing.
    EXPECT_EQ(flags, "uuu..");
}

class TextLinkLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = Font::Default();
        ASSERT_NE(font_, nullptr) << "fonts-wqy-microhei must be installed";
    }
    // The middle of a glyph is well inside its line and its link, so rounding at the edges cannot
    // change the answer.
    static glm::vec2 Centre(const GlyphQuad& g) { return (g.min + g.max) * 0.5f; }
    std::shared_ptr<Font> font_;
    TextStyle style_{.fontSize = 48};
};

TEST_F(TextLinkLayout, EveryGlyphOfALinkIsOnItsRectangleAndNoOtherGlyphIs) {
    const TextLayout layout = font_->Layout("ab<link=\"x\">cd</link>ef", {1000, 100}, style_);
    ASSERT_EQ(layout.linkIds, std::vector<std::string>{"x"});
    ASSERT_EQ(layout.linkRects.size(), 1u);
    ASSERT_EQ(layout.glyphs.size(), 6u);
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const GlyphQuad& g = layout.glyphs[i];
        // Tags make no glyphs and the text has no spaces, so glyphs 2 and 3 are "c" and "d".
        const int expected = i == 2 || i == 3 ? 0 : -1;
        EXPECT_EQ(g.link, expected) << i;
        EXPECT_EQ(layout.LinkAt(Centre(g)), expected) << "glyph " << i;
    }
    // Above and below the letters, within the line, still counts; past the line does not.
    const TextLinkRect& r = layout.linkRects[0];
    // A link's rectangle is as high as the line, not as its letters. Layout y runs down, so min.y
    // is the top edge and one pixel past max.y is already below the line.
    EXPECT_EQ(layout.LinkAt({(r.min.x + r.max.x) * 0.5f, r.min.y + 1}), 0);
    EXPECT_EQ(layout.LinkAt({(r.min.x + r.max.x) * 0.5f, r.max.y + 1}), -1);
}

TEST_F(TextLinkLayout, ALinkThatWrapsHasARectangleOnEachLineAndNothingBetween) {
    const float em = font_->Measure("紫", style_).x;
    // Four characters a line: "紫石英天" / "青石微水" / "晶", the link from 天 to 微.
    const TextLayout layout =
        font_->Layout("紫石英<link=\"x\">天青石微</link>水晶", {em * 4.5f, 400}, style_);
    ASSERT_EQ(layout.lineCount, 3);
    ASSERT_EQ(layout.linkRects.size(), 2u);
    const TextLinkRect& first = layout.linkRects[0];
    const TextLinkRect& second = layout.linkRects[1];
    // Compared exactly: the two rectangles share an edge, so there is no gap between the lines
    // where a tap could get lost.
    EXPECT_EQ(first.max.y, second.min.y) << "on consecutive lines";
    // Only "天" of the link fits on the first line. The other three characters start the second
    // line at its left edge.
    EXPECT_NEAR(first.max.x - first.min.x, em, 2.0f);
    EXPECT_NEAR(second.max.x - second.min.x, 3 * em, 2.0f);
    EXPECT_NEAR(second.min.x, 0.0f, 1.0f);
    // Writes one letter for each glyph, so a failure shows at once which of the nine are wrong:
    // three before the link, four in it and two after it.
    const std::string hits = [&] {
        std::string s;
        for (const GlyphQuad& g : layout.glyphs) s += layout.LinkAt(Centre(g)) == 0 ? 'L' : '.';
        return s;
    }();
    EXPECT_EQ(hits, "...LLLL..");
    // Right of the link's end on the second line is the next word, not the link.
    EXPECT_EQ(layout.LinkAt({second.max.x + em * 0.5f, (second.min.y + second.max.y) * 0.5f}), -1);
}

TEST_F(TextLinkLayout, UnderlinesRunUnderTheirCharactersOnEachLine) {
    const float em = font_->Measure("紫", style_).x;
    const TextLayout layout = font_->Layout("紫<u>石英天青</u>石", {em * 3.5f, 400}, style_);
    ASSERT_EQ(layout.underlines.size(), 2u) << "one bar for each line the run covers";
    const TextRule& bar = layout.underlines[0];
    EXPECT_NEAR(bar.max.x - bar.min.x, 2 * em, 2.0f);
    EXPECT_GE(bar.max.y - bar.min.y, 1.0f);
    EXPECT_GT(bar.min.y, layout.glyphs[1].min.y) << "below the tops of the letters";
    EXPECT_LT(bar.max.y, font_->Metrics(48).lineHeight) << "inside the first line";
    EXPECT_EQ(font_->Layout("石英", {400, 100}, style_).underlines.size(), 0u);
}

TEST(TextLinkDraw, ATagsColourSurvivesTheLabelsTintButTakesItsAlpha) {
    auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    const TextLayout layout =
        font->Layout("<color=#FF0000><u>a</u></color>b", {400, 100}, TextStyle{.fontSize = 40});
    UiDrawList list;
    // Grey and half transparent, so that the two effects can be told apart. Multiplied in full,
    // the tag's red would drop to 0.5; here it stays at 1 and only the alpha is halved.
    const glm::vec4 tint(0.5f, 0.5f, 0.5f, 0.5f);
    list.AddText(layout, {0, 100}, tint);
    // Three quads of four vertices, the glyphs before the underlines: "a" starts at 0, "b" at 4
    // and the bar at 8.
    ASSERT_EQ(list.vertices().size(), 12u) << "two glyphs and an underline";
    EXPECT_EQ(list.vertices()[0].color, glm::vec4(1, 0, 0, 0.5f)) << "tagged glyph";
    EXPECT_EQ(list.vertices()[4].color, tint) << "plain glyph";
    EXPECT_EQ(list.vertices()[8].color, glm::vec4(1, 0, 0, 0.5f)) << "its underline";
}

/// A label on the fixture's canvas; the link's screen rectangles come from the label.
class TextLinkHit : public UiFixture {
  protected:
    // Runs one frame after setting the text, so the label has been through an update before a test
    // asks it for links. Changes to the canvas have to be made before this call to count in that
    // frame.
    Text* Label(const char* markup, glm::vec2 size) {
        auto* text = Box("label", {0.5f, 0.5f}, {0, 0}, size)->gameObject()->AddComponent<Text>();
        text->fontSize = 48.0f;
        text->SetText(markup);
        h.RunFrames(1);
        return text;
    }
};

TEST_F(TextLinkHit, ATapOnTheLinkWordHitsItAndBesideItMisses) {
    Text* text = Label("请阅读<link=\"agreement\">《用户协议》</link>后继续", {900, 100});
    ASSERT_EQ(text->LinkCount(), 1);
    EXPECT_EQ(text->LinkId(0), "agreement");
    // There is only link 0; a number past the end gives an empty id.
    EXPECT_EQ(text->LinkId(1), "");
    // These are in screen pixels, the same space in which the hit test takes its point.
    const std::vector<Rect> rects = text->LinkScreenRects(0);
    ASSERT_EQ(rects.size(), 1u);
    const Rect r = rects[0];
    // Null stands for no camera, as an overlay canvas needs.
    EXPECT_EQ(text->FindIntersectingLink(r.center(), nullptr), 0);
    // Two pixels inside the left edge still hit, while 20 pixels past either end the point is on
    // the plain words beside the link.
    EXPECT_EQ(text->FindIntersectingLink({r.min.x + 2, r.center().y}, nullptr), 0);
    EXPECT_EQ(text->FindIntersectingLink({r.max.x + 20, r.center().y}, nullptr), -1);
    EXPECT_EQ(text->FindIntersectingLink({r.min.x - 20, r.center().y}, nullptr), -1);
    EXPECT_EQ(text->FindIntersectingLink({r.center().x, r.max.y + 40}, nullptr), -1);
}

TEST_F(TextLinkHit, ALinkWrappedOntoTwoLinesIsHitOnBothAndNotAtTheEndOfTheFirst) {
    // At font size 48 a width of 220 holds four characters, so the lines are "紫石英天", "青石微水" and
    // "晶", with the link on the first two.
    Text* text = Label("紫石英<link=\"x\">天青石微</link>水晶", {220, 300});
    const std::vector<Rect> rects = text->LinkScreenRects(0);
    ASSERT_EQ(rects.size(), 2u);
    // Screen y runs up, so the upper line has the larger y, the reverse of the layout's own
    // coordinates.
    EXPECT_GT(rects[0].min.y, rects[1].min.y) << "the first part on the upper line";
    for (const Rect& r : rects) EXPECT_EQ(text->FindIntersectingLink(r.center(), nullptr), 0);
    const float lineMid0 = rects[0].center().y, lineMid1 = rects[1].center().y;
    // Ten pixels left of "天" is "英", on the same line but outside the link. One rectangle around
    // both parts would wrongly include it.
    EXPECT_EQ(text->FindIntersectingLink({rects[0].min.x - 10, lineMid0}, nullptr), -1)
        << "the plain words before the link";
    // Ten pixels right of "微" is "水", the first character after the link.
    EXPECT_EQ(text->FindIntersectingLink({rects[1].max.x + 10, lineMid1}, nullptr), -1)
        << "the plain words after it";
}

TEST_F(TextLinkHit, ACameraCanvasIsHitThroughItsCameraAndMissedAsAnOverlay) {
    auto* eye = GameObject::Create("MainCamera")->AddComponent<Camera>();
    eye->gameObject()->tag = "MainCamera";
    // Away from the origin, so a hit test that ignored the camera's position would not find the
    // link by chance.
    eye->transform()->SetPosition({3, 4, -20});
    // The canvas is switched to its camera before the label is made, so the frame run in Label
    // already places it in front of that camera.
    canvas->renderMode = RenderMode::ScreenCamera;
    canvas->worldCamera = eye;
    canvas->planeDistance = 50.0f;
    Text* text = Label("ab<link=\"x\">cdef</link>gh", {900, 100});
    const std::vector<Rect> rects = text->LinkScreenRects(0);
    ASSERT_EQ(rects.size(), 1u);
    // The rectangles and the hit test have to go through the same camera for a point from one to
    // be found by the other.
    EXPECT_EQ(text->FindIntersectingLink(rects[0].center(), eye), 0);
    EXPECT_EQ(text->FindIntersectingLink({rects[0].max.x + 30, rects[0].center().y}, eye), -1);
    EXPECT_EQ(text->FindIntersectingLink(rects[0].center(), nullptr), -1)
        << "a camera canvas asked as an overlay is looked for in the wrong place";
}

TEST_F(TextLinkHit, AnEmptyLinkIsNeverHitAndATextOutsideACanvasHasNoLinks) {
    Text* text = Label("ab<link=\"x\"></link>cd", {900, 100});
    // The empty link is still counted and keeps its number, but it covers no character and so has
    // no rectangle to hit.
    EXPECT_EQ(text->LinkCount(), 1);
    EXPECT_TRUE(text->LinkScreenRects(0).empty());
    const Rect whole = static_cast<RectTransform*>(text->transform())->ScreenRect();
    // Walks along the middle of the whole label in steps of 8 pixels. The first hit ends the test,
    // so one fault is not reported over and over.
    for (float x = whole.min.x; x <= whole.max.x; x += 8.0f)
        ASSERT_EQ(text->FindIntersectingLink({x, whole.center().y}, nullptr), -1) << x;
    // Created without a canvas above it. Its markup holds a proper link, so the count of 0 comes
    // from the missing canvas and not from the text.
    auto* loose = RectTransform::Create("loose")->gameObject()->AddComponent<Text>();
    loose->SetText("<link=\"x\">a</link>");
    EXPECT_EQ(loose->LinkCount(), 0);
    EXPECT_EQ(loose->FindIntersectingLink({0, 0}, nullptr), -1);
}

}  // namespace
