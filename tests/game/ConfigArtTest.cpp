// The configuration's art: booting the real content resolves every asset the data names,
// and the pictures and templates are what the bracelets, workshop and boosters expect.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/art/BoosterIcons.h"
#include "content/art/BraceletArt.h"
#include "content/art/DiyBallArt.h"
#include "content/boot/BootScene.h"
#include "content/data/ConfigData.h"

#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using VeskStudio::Frame::_02_Manager::ConfigManager;

namespace {

// Runs no frames after loading the boot scene, so the tests look at the configuration as booting
// left it.
void Boot(engine::testing::Harness& h) {
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    ASSERT_FALSE(content::BootFailed());
}

}  // namespace

// The sizes are asserted before each loop, because a loop over an empty table would pass without
// checking anything.
TEST(ConfigArt, BootingResolvesEveryAssetTheConfigurationNames) {
    engine::testing::Harness h;
    Boot(h);
    // The log is checked as well as the pointers, since the loops below look only at the art of
    // bracelets, beads and boosters.
    EXPECT_FALSE(h.log().Contains("asset references are not registered"));
    const ConfigManager& config = *ConfigManager::Instance;
    ASSERT_EQ(config.SCMeshMatConfig->SCMeshMatDic.size(), 12u);
    for (const auto& [id, sc] : config.SCMeshMatConfig->SCMeshMatDic) {
        SCOPED_TRACE("bracelet " + id);
        EXPECT_NE(sc.Mesh, nullptr);
        EXPECT_NE(sc.MatTex, nullptr);
        EXPECT_NE(sc.SCSprite, nullptr);
    }
    ASSERT_EQ(config.DiyBallConfig->DiyBallObjects.size(), 16u);
    for (const auto& [id, ball] : config.DiyBallConfig->DiyBallObjects) {
        SCOPED_TRACE("bead " + std::to_string(id));
        EXPECT_NE(ball.ballSprite, nullptr);
        EXPECT_NE(ball.prefab3D, nullptr);
    }
    ASSERT_EQ(config.BoosterConfig->boosterConfigObjects.size(), 3u);
    for (const auto& booster : config.BoosterConfig->boosterConfigObjects)
        EXPECT_NE(booster.accSprite, nullptr) << booster.id;
}

// Collects the pointers in sets, where shared ones collapse into one entry: twelve entries for
// twelve bracelets means no two share a palette or a card. The mesh is the opposite case, and each
// one must be the very object that bracelet "1" uses.
TEST(ConfigArt, BraceletsShareOneRingAndEachHasItsOwnPaletteAndCard) {
    engine::testing::Harness h;
    Boot(h);
    const auto& dic = ConfigManager::Instance->SCMeshMatConfig->SCMeshMatDic;
    std::set<const engine::Texture*> palettes;
    std::set<const engine::Sprite*> cards;
    for (const auto& [id, sc] : dic) {
        EXPECT_EQ(sc.Mesh, dic.at("1").Mesh) << id;
        palettes.insert(sc.MatTex);
        cards.insert(sc.SCSprite);
    }
    EXPECT_EQ(palettes.size(), 12u);
    EXPECT_EQ(cards.size(), 12u);

    // The fill reveals object-space y from -5 to 5: the ring must span exactly that.
    const engine::Mesh& ring = *dic.at("1").Mesh;
    // Finds the lowest and highest vertex in one pass. The mesh needs at least one vertex, since
    // on an empty range both iterators are the end and must not be read.
    auto [lo, hi] = std::minmax_element(
        ring.vertices().begin(), ring.vertices().end(),
        [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    EXPECT_NEAR(lo->position.y, -5.0f, 0.01f);
    EXPECT_NEAR(hi->position.y, 5.0f, 0.01f);
}

// The kinds on each bracelet are listed twice, in the data file and in the art code. This test
// holds the two together, so a change to one needs the same change to the other; the order of the
// kinds counts too.
TEST(ConfigArt, TheArtStringsTheKindsTheDataLists) {
    std::unique_ptr<content::ConfigData> data = content::LoadConfigData();
    ASSERT_TRUE(data);
    // Ids start at 1 and include kBraceletCount. A bracelet missing from the data makes at()
    // throw, which fails the test.
    for (int id = 1; id <= content::kBraceletCount; ++id)
        EXPECT_EQ(data->braceletBeads.at(std::to_string(id)), content::BraceletBeadKinds(id))
            << "bracelet " << id;
    EXPECT_EQ(content::BraceletBeadKinds(12).size(), 12u);
}

TEST(ConfigArt, EachBraceletStringsTheDesignersKinds) {
    const std::vector<std::vector<int>> designed = {
        {1, 3}, {2, 3}, {4, 6},  {5, 11}, {6, 3},   {7, 10},
        {8, 6}, {9, 2}, {10, 3}, {11, 6}, {12, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    std::unique_ptr<content::ConfigData> data = content::LoadConfigData();
    ASSERT_TRUE(data);
    for (int id = 1; id <= content::kBraceletCount; ++id)
        EXPECT_EQ(data->braceletBeads.at(std::to_string(id)), designed[id - 1])
            << "bracelet " << id;
}

// The palette has one column per slot and one more for the cord. Row 0 holds the base colour with
// the shimmer in its alpha, and row 1 holds the highlight.
TEST(ConfigArt, PaletteColumnsGiveEachSlotItsKindsColours) {
    struct Case {
        int bracelet, slot, kind;
    };
    // Kinds alternate round the ring; twelve kinds fill eighteen slots by cycling.
    const Case cases[] = {{1, 0, 1},    {1, 1, 3},   {1, 17, 3}, {6, 4, 7},
                          {12, 11, 12}, {12, 12, 1}, {12, 17, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bracelet " << c.bracelet << " slot " << c.slot);
        const std::vector<int>& kinds = content::BraceletBeadKinds(c.bracelet);
        // On bracelet 12, slot 11 takes the twelfth kind, slot 12 starts again at the first, and
        // slot 17 lands on index 17 - 12 = 5, which is kind 6.
        EXPECT_EQ(content::BraceletSlotKind(kinds, c.slot), c.kind);
        auto palette = content::PaintBraceletPalette(kinds);
        ASSERT_EQ(palette->width(), content::kBraceletSlots + 1);
        ASSERT_EQ(palette->height(), 2);
        // Linear filtering would blend neighbouring columns and so tint a bead with the next
        // slot's colour.
        EXPECT_FALSE(palette->linearFilter);
        // Pixels are stored row by row, four bytes each. With 19 columns, slot 17 in row 1 starts
        // at byte (19 + 17) * 4 = 144.
        auto texel = [&](int x, int y) {
            return &palette->pixels()[(static_cast<size_t>(y) * palette->width() + x) * 4];
        };
        const content::BeadKind& look = content::BeadKindOf(static_cast<BallType>(c.kind));
        // The expected byte is rounded, not cut off: a channel of 0.5 gives 127.5 and becomes 128.
        // Red is read from row 0 and blue from row 1, so one check serves each row.
        EXPECT_EQ(texel(c.slot, 0)[0], static_cast<uint8_t>(std::lround(look.base.r * 255)));
        EXPECT_EQ(texel(c.slot, 1)[2], static_cast<uint8_t>(std::lround(look.highlight.b * 255)));
        // Alpha 0 marks the shimmering kind and 255 the others. Of the cases above, only the last
        // one reaches kind 6.
        EXPECT_EQ(texel(c.slot, 0)[3], c.kind == 6 ? 0 : 255) << "only the opal shimmers";
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(texel(content::kBraceletSlots, 0)[k], 255) << "the cord keeps its silk";
    }
}

// Builds the templates without booting the game. Ids 0 and 15 are the two ends of the range, and 5
// lies between them.
TEST(ConfigArt, WorkshopBeadTemplatesAreGemSpheresWithoutPhysics) {
    engine::testing::Harness h;
    for (int id : {0, 5, 15}) {
        SCOPED_TRACE(id);
        engine::GameObject* bead = engine::Instantiate(content::DiyBallPrefab(id));
        ASSERT_NE(bead, nullptr);
        EXPECT_EQ(bead->name, "DiyBall_" + std::to_string(id));
        auto* renderer = bead->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(bead->GetComponent<engine::MeshFilter>(), nullptr);
        EXPECT_EQ(bead->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(renderer->material->color(), content::DiyBallLookOf(id).base);
    }
    // An id with no icon gives null. The data loader refuses this same id when it appears in the
    // booster file.
    EXPECT_EQ(content::PaintBoosterIcon("booster004"), nullptr);
}

// Checks the pattern in two places: the material has a texture just when the stone is patterned,
// and the picture of a patterned stone is more than twice as rough as that of plain bead 4. The
// comparison is relative, so it does not depend on a fixed brightness.
TEST(ConfigArt, PatternedStonesCarryTheirPatternOnTheBeadAndInThePicture) {
    // How much the picture's vertical middle line changes from pixel to pixel: stripes and
    // bands change it far more than a plain stone's smooth shading.
    auto roughness = [](int id) {
        const engine::Texture& t = *content::DiyBallSprite(id)->texture;
        float sum = 0.0f;
        // Only the middle half of the height is measured, which keeps the top and bottom edges out
        // of the sum. It also keeps the row below in bounds: at height 128, y ends at 95 and the
        // last row read is 96.
        for (int y = t.height() / 4; y < t.height() * 3 / 4; ++y) {
            const uint8_t* a =
                &t.pixels()[(static_cast<size_t>(y) * t.width() + t.width() / 2) * 4];
            const uint8_t* b = a + static_cast<size_t>(t.width()) * 4;
            // The bytes are promoted to int before the subtraction, so a negative difference is
            // not wrapped. Alpha is left out; a step from black to white adds 3 * 255 = 765.
            for (int k = 0; k < 3; ++k) sum += std::abs(a[k] - b[k]);
        }
        return sum;
    };
    struct Case {
        int id;
        bool patterned;
    };
    const Case cases[] = {{4, false}, {5, false}, {7, true}, {8, true}, {9, true}, {12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("workshop bead " + std::to_string(c.id));
        EXPECT_EQ(content::DiyBallMaterial(c.id)->mainTexture != nullptr, c.patterned);
        if (c.patterned) {
            EXPECT_GT(roughness(c.id), 2.0f * roughness(4));
        }
    }
    // With no pattern described there is no texture to paint, which matches the null main texture
    // of the plain beads.
    EXPECT_EQ(content::PaintGemPattern({}), nullptr);
}
