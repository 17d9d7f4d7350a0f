// The flip cards from the shop's corner: the covers lift one after another and drop back,
// the cards move to new places and only then can be turned over, three at most; nothing
// of it reaches the record.

#include "ShopFixture.h"

#include "Scripts/UI/UI_FlipCardPanel.h"
#include "content/panels/FlipCardPanel.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

using namespace shop_flow;

namespace flip = panels::flip_card;
const std::string kFlip = content::panels::kFlipCardPanel;
const std::string kTable = panels::Path(kFlip, flip::kCard, flip::kTable);

struct FlipCardTest : ShopTest {
    UI_FlipCardPanel* cards = nullptr;
    void SetUp() override {
        ShopTest::SetUp();
        OpenShop();
        ASSERT_TRUE(h.Tap(kFlipCardBtn));
        cards = h.Find(kFlip)->GetComponent<UI_FlipCardPanel>();
        h.RunFrames(1);
    }
    float CoverLift(size_t i) {
        return cards->cardCover[i]->anchoredPosition().y - cards->originalPositions[i].y;
    }
    /// Tenth-of-a-second frames: fine enough for the timings, six times fewer frames.
    void Step(float seconds) { Skip(seconds, 0.1f); }
    std::string Card(size_t i) {
        return panels::Path(kTable, flip::kCardPrefix + std::to_string(i));
    }
    bool AnyClickable() {
        return std::any_of(cards->cardButtons.begin(), cards->cardButtons.end(),
                           [](const auto& b) { return b->interactable; });
    }
};

TEST_F(FlipCardTest, CoversLiftInTurnThenTheCardsMoveAndOnlyThenCanBeTurned) {
    ASSERT_EQ(cards->cardCover.size(), 4u);
    // Cover i starts lifting at 0.7 i s (0.5 s each, 0.2 s apart).
    Step(0.6f);
    EXPECT_NEAR(CoverLift(0), 200.0f, 1.0f);
    EXPECT_NEAR(CoverLift(1), 0.0f, 1.0f);
    Step(0.7f);
    EXPECT_NEAR(CoverLift(1), 200.0f, 1.0f);
    EXPECT_NEAR(CoverLift(2), 0.0f, 1.0f);
    Step(1.4f);  // 2.7 s: all four up, for a second
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(CoverLift(i), 200.0f, 1.0f) << i;
    Step(1.7f);  // 4.4 s: the first drops (in-back), the last waits its turn
    EXPECT_LT(CoverLift(0), 160.0f);
    EXPECT_NEAR(CoverLift(3), 200.0f, 1.0f);
    EXPECT_FALSE(AnyClickable());
    const std::vector<glm::vec2> places = cards->originalCardPositions;
    // 6.2 s: all down; the cards move one after another (0.8 s each, 0.1 s apart, each
    // 0.05 s later than the one before), 3.8 s in all.
    Step(2.0f);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(CoverLift(i), 0.0f, 1e-3f) << i;
    EXPECT_FALSE(AnyClickable()) << "still moving";
    Step(3.7f);
    EXPECT_TRUE(AnyClickable());
    std::vector<glm::vec2> now;
    for (const auto& card : cards->cardTransforms) now.push_back(card->anchoredPosition());
    EXPECT_TRUE(std::is_permutation(now.begin(), now.end(), places.begin()))
        << "each card in one of the places";
    EXPECT_EQ(cards->originalCardPositions, now);
}

TEST_F(FlipCardTest, ThreeCardsTurnOverAndAFourthTapOnlySaysSo) {
    Skip(10.5f, 0.5f);
    const int32_t coins = Record().ballCoins;
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.Tap(Card(i)));
        EXPECT_FALSE(h.Find(panels::Path(Card(i), flip::kCover))->activeSelf());
        EXPECT_TRUE(h.Find(panels::Path(Card(i), flip::kGem))->activeSelf());
        EXPECT_FALSE(h.Find(Card(i))->GetComponent<engine::ui::Button>()->interactable);
    }
    ASSERT_TRUE(h.Tap(Card(3)));
    EXPECT_TRUE(h.Find(panels::Path(Card(3), flip::kCover))->activeSelf());
    EXPECT_TRUE(Tipped("没有抽奖次数了！"));
    EXPECT_EQ(Record().ballCoins, coins) << "the cards pay nothing";
}

TEST_F(FlipCardTest, HidingStopsTheRevealAndResetPutsEverythingBack) {
    h.RunFor(1.0f);
    cards->gameObject()->SetActive(false);
    const float lifted = CoverLift(0);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(CoverLift(0), lifted) << "stopped where it was";
    cards->ResetAll();
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(CoverLift(i), 0.0f);
    ASSERT_TRUE(h.Find(panels::Path(kFlip, flip::kCard, flip::kCloseBtn)));
}

}  // namespace
