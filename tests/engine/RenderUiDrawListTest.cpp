/*
 * Checks what the UI draw list produces: the tests add shapes, sprites and text, then read back
 * its batches, vertices and indices. A batch carries one texture, one glyph atlas and one clip,
 * and a draw that needs another texture or clip opens the next batch. Lists also enter themselves
 * in a global registry, which the first test watches across a list's lifetime.
 */
#include "engine/render/UiDrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {
// Only compares addresses and never follows the pointer, so it can also be asked about a list that
// has already been destroyed.
bool Registered(const UiDrawList* list) {
    const auto& all = UiDrawList::All();
    return std::find(all.begin(), all.end(), list) != all.end();
}
}  // namespace

TEST(UiDrawList, RegistersWhileItLives) {
    const UiDrawList* seen = nullptr;
    {
        UiDrawList list;
        seen = &list;
        EXPECT_TRUE(Registered(seen));
    }
    EXPECT_FALSE(Registered(seen));
}

TEST(UiDrawList, ShapesTextAndOneTextureShareOneBatch) {
    auto sheet = Texture::Solid(glm::vec4(1.0f));
    auto atlas = std::make_shared<Texture>(8, 8, TextureFormat::R8);
    TextLayout text;
    text.atlas = atlas;
    text.glyphs.push_back({{0, 0}, {10, 12}, {0, 0}, {1, 1}, glm::vec4(1.0f)});

    UiDrawList list;
    list.AddRoundedRect({.rect = {0, 0, 100, 50}, .radius = 10, .shadow = 8});
    list.AddSprite(Sprite(sheet), {10, 10, 20, 20});
    list.AddText(text, {5, 45});
    list.AddRect({0, 0, 5, 5}, glm::vec4(1, 0, 0, 1));

    // Plain shapes need no texture and text brings only its atlas, so nothing here conflicts with
    // the sprite's sheet.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, sheet.get());
    EXPECT_EQ(list.batches()[0].atlas, atlas.get());
    EXPECT_EQ(list.batches()[0].indexCount, 5u * 6u);  // shadow + fill + sprite + glyph + rect
    // Each quad has four vertices shared by two triangles, so five quads give 20 vertices and 30
    // indices.
    EXPECT_EQ(list.vertices().size(), 20u);
}

TEST(UiDrawList, AnotherTextureOrClipStartsABatchInSubmissionOrder) {
    auto a = Texture::Solid(glm::vec4(1.0f));
    auto b = Texture::Solid(glm::vec4(0.5f));
    UiDrawList list;
    list.AddSprite(Sprite(a), {0, 0, 10, 10});
    list.AddSprite(Sprite(b), {0, 0, 10, 10});
    list.PushClipRect({0, 0, 50, 50});
    list.PushClipRect({25, 25, 100, 100});
    list.AddSprite(Sprite(b), {0, 0, 10, 10});
    list.PopClipRect();
    list.PopClipRect();
    list.AddSprite(Sprite(a), {0, 0, 10, 10});

    // The last sprite uses the first one's texture again but may not join its batch, because that
    // would draw it below the sprites added in between.
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[0].texture, a.get());
    EXPECT_EQ(list.batches()[1].texture, b.get());
    // The clip is x, y, width, height: 0..50 and 25..125 overlap in 25..50, which is 25 wide and
    // high.
    EXPECT_EQ(list.batches()[2].clip, glm::vec4(25, 25, 25, 25));  // nested clips intersect
    // With both clips popped the batch is unclipped, marked by a negative width.
    EXPECT_LT(list.batches()[3].clip.z, 0.0f);
    // Three sprites of six indices each come before it.
    EXPECT_EQ(list.batches()[3].firstIndex, 18u);
}

TEST(UiDrawList, TextGlyphsFlipIntoTargetPixels) {
    TextLayout text;
    text.atlas = std::make_shared<Texture>(8, 8, TextureFormat::R8);
    text.glyphs.push_back({{2, 3}, {12, 23}, {0, 0}, {1, 1}, glm::vec4(1, 0, 0, 1)});
    UiDrawList list;
    list.AddText(text, {100, 500}, glm::vec4(1, 1, 1, 0.5f));
    ASSERT_EQ(list.vertices().size(), 4u);
    // Layout y runs down from the text's origin and target y runs up, so glyph rows 3 to 23 below
    // 500 become 497 down to 477.
    EXPECT_EQ(list.vertices()[0].position, glm::vec2(102, 477));  // bottom-left
    EXPECT_EQ(list.vertices()[2].position, glm::vec2(112, 497));  // top-right
    EXPECT_EQ(list.vertices()[0].color, glm::vec4(1, 0, 0, 0.5f));
}
