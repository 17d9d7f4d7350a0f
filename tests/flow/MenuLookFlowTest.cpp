// What a player reads on the menu's screens, as the screen shows it: nothing covers the
// bracelet's bar or the result's title, the bracelets browsed with ‹ › read their own
// progress, scores are written one way, the collection's cards carry their own names, its
// floating texts do not pile up and its 3D view sits on the palette.

#include "MenuPanelsFixture.h"
#include "ScreenRects.h"

#include "content/ui/Style.h"

#include "Scripts/BoardSnapshot.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/DiyScData.h"
#include "Scripts/UI/UI_PCPanel.h"
#include "Scripts/UI/UI_PCText.h"
#include "Scripts/UI/UI_SCItem.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace {

using namespace menu_flow;
using namespace screen_rects;
namespace pc = content::panels::collection;

const std::string kResumeBtn = kMain + "/" + content::panels::main::kResumeGameBtn;

struct Shape {
    const char* name;
    int width, height;
};

const auto kShapes =
    testing::Values(Shape{"Phone9x16", 1080, 1920}, Shape{"Phone9x19_5", 1080, 2340},
                    Shape{"Tablet3x4", 1440, 1920});

std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.width << "x" << shape.height;
}

struct MenuLookTest : MenuPanelsTest, testing::WithParamInterface<Shape> {
    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        MenuPanelsTest::SetUp();
    }
    void TearDown() override { engine::Screen::SetSize(1080, 1920); }
};

// The workshop's window is see-through to the bracelet its camera draws: nothing of the
// menu under it (the bracelet's name, the arrows) may lie inside it.
TEST_P(MenuLookTest, TheWorkshopsWindowShowsNothingOfTheMenuUnderIt) {
    ASSERT_TRUE(h.Tap(panels::Path(kMain, panels::main::kGfBtn)));
    h.RunFor(0.5f);
    const engine::ui::Rect window =
        RectOf(h, panels::Path(content::panels::kGFPanel, panels::gf::kDesk, panels::gf::kWindow));
    ASSERT_GT(window.width(), 0.0f);
    ASSERT_GT(InkOf(h, kName).width(), 0.0f);
    EXPECT_FALSE(Overlap(window, InkOf(h, kName)))
        << "the bracelet's name (" << Describe(InkOf(h, kName)) << ") shows in the window ("
        << Describe(window) << ")";
    for (const char* arrow : {panels::main::kLeftPreviewBtn, panels::main::kRightPreviewBtn})
        EXPECT_FALSE(Overlap(window, RectOf(h, panels::Path(kMain, arrow)))) << arrow;
}

TEST_P(MenuLookTest, ResumeOfferStandsClearOfTheBraceletsBarAndTheButtons) {
    // A game left on the board, with bracelet 2 part-filled: the bar and the offer show.
    BoardSnapshot left;
    left.score = 120;
    left.randomState = engine::Random().SaveState();
    ASSERT_TRUE(BoardSnapshotStore::Write(left));
    StartFilling("2", 900, 0);
    ASSERT_TRUE(h.IsVisible(kResumeBtn));
    ASSERT_TRUE(h.IsVisible(kBar));
    const std::vector<std::string> parts{kResumeBtn, kBar, kStart, kName};
    const engine::ui::Rect screen{
        {0.0f, 0.0f},
        {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::ui::Rect a = parts[i] == kName ? InkOf(h, kName) : RectOf(h, parts[i]);
        EXPECT_TRUE(screen.Contains(a.min) && screen.Contains(a.max)) << parts[i];
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const engine::ui::Rect b = parts[j] == kName ? InkOf(h, kName) : RectOf(h, parts[j]);
            EXPECT_FALSE(Overlap(a, b)) << parts[i] << " (" << Describe(a) << ") covers "
                                        << parts[j] << " (" << Describe(b) << ")";
        }
    }
    EXPECT_FALSE(Overlap(RectOf(h, kResumeBtn), InkOf(h, kPercent))) << "the percentage";
    BoardSnapshotStore::Remove();
}

TEST_P(MenuLookTest, TheNewRecordBadgeLeavesTheResultsTitleWhole) {
    Record().HighestScore = 10;
    EndGameWith(57);
    h.RunFor(0.6f);
    const std::string card = panels::Path(kGameOver, panels::game_over::kCard);
    const std::string badge = panels::Path(card, panels::game_over::kNewRecordMark);
    ASSERT_TRUE(h.IsVisible(badge));
    const engine::ui::Rect title = InkOf(h, panels::Path(card, panels::game_over::kTitle));
    const engine::ui::Rect mark = RectOf(h, badge);
    EXPECT_FALSE(Overlap(title, mark))
        << "游戏结束 at " << Describe(title) << ", 新纪录！ at " << Describe(mark);
    const engine::ui::Rect cardRect = RectOf(h, card);
    EXPECT_TRUE(cardRect.Contains(mark.min) && cardRect.Contains(mark.max)) << "inside the card";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLookTest, kShapes, ShapeName);

TEST_F(MenuPanelsTest, BrowsingBraceletsShowsEachOnesOwnProgress) {
    Record().GetOrCreateUnlockStatus("1")->Unlocked = true;
    Record().GetOrCreateUnlockStatus("2")->Unlocked = true;
    StartFilling("3", 1400, 0);  // 40 % of 3 500
    ASSERT_EQ(h.TextOf(kPercent), "40.00%");
    const char* kLeft = panels::main::kLeftPreviewBtn;
    const char* kRight = panels::main::kRightPreviewBtn;
    const struct {
        const char* button;
        const char* percent;
    } steps[] = {{kLeft, "100.00%"}, {kLeft, "100.00%"}, {kRight, "100.00%"}, {kRight, "40.00%"},
                 {kRight, "0.00%"},  {kRight, "0.00%"},  {kLeft, "0.00%"},    {kLeft, "40.00%"}};
    int at = 3;
    for (const auto& step : steps) {
        ASSERT_TRUE(h.Tap(panels::Path(kMain, step.button)));
        h.RunFor(0.6f);
        at += step.button == kLeft ? -1 : 1;
        EXPECT_TRUE(h.IsVisible(kPercent)) << "bracelet " << at;
        EXPECT_EQ(h.TextOf(kPercent), step.percent) << "bracelet " << at;
        EXPECT_EQ(h.TextOf(kName), Bracelet(std::to_string(at)).Name);
    }
}

TEST_F(MenuPanelsTest, ScoresCountInPlainDigitsLikeEveryOtherScore) {
    StartFilling("12", 0, 12000);
    h.RunFor(2.1f);  // the panel's own count up to the score
    ASSERT_EQ(h.TextOf(kScore), "12000");
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.2f));  // one fill step, its count half run
    const std::string counting = h.TextOf(kScore);
    EXPECT_NE(counting, "12000") << "counting down";
    EXPECT_EQ(counting.find(','), std::string::npos) << counting;
    h.RunFor(1.0f);
    EXPECT_EQ(h.TextOf(kScore).find(','), std::string::npos) << h.TextOf(kScore);
}

// ---- the collection --------------------------------------------------------------------

struct CollectionLookTest : MenuPanelsTest {
    void OpenCollection() {
        ASSERT_TRUE(h.Tap(kMain + "/" + content::panels::main::kPcBtn));
        ASSERT_TRUE(h.RunUntil([&] { return Collection() != nullptr; }, 0.5f));
        h.RunFor(1.5f);  // every card in place
    }
    UI_PCPanel* Collection() {
        engine::GameObject* go = h.Find(content::panels::kPCPanel);
        return go ? go->GetComponent<UI_PCPanel>() : nullptr;
    }
    std::vector<UI_SCItem*> Cards() {
        std::vector<UI_SCItem*> out;
        for (const auto& child : h.Find(pc::kCards)->children())
            if (auto* card = child->GetComponent<UI_SCItem>()) out.push_back(card);
        return out;
    }
    std::string Caption(UI_SCItem* card) {
        return card->gameObject()
            ->Find(panels::sc_item::kCaption)
            ->GetComponent<engine::ui::Text>()
            ->text();
    }
    void OpenFirstCard() {
        ASSERT_FALSE(Cards().empty());
        h.input().Tap(dynamic_cast<engine::ui::RectTransform*>(Cards()[0]->transform())
                          ->ScreenRect()
                          .center());
        h.RunFrames(3);
        ASSERT_TRUE(Collection()->isOnPc);
    }
    void Swipe() {
        const glm::vec2 from{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        h.input().Drag(from, from - glm::vec2(0.15f * engine::Screen::width(), 0.0f), 6);
        h.RunFrames(9);
    }
};

TEST_F(CollectionLookTest, EachCardCarriesItsBraceletsOwnName) {
    for (const char* id : {"1", "2", "3"}) Record().GetOrCreateUnlockStatus(id)->Unlocked = true;
    OpenCollection();
    std::vector<UI_SCItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Caption(cards[i]), Bracelet(std::to_string(i + 1)).Name) << "card " << i;

    for (int32_t id : {4, 7}) {
        auto made = std::make_shared<DiyScData>();
        made->id = id;
        made->isUnderWork = false;
        made->isFinished = true;
        auto bead = std::make_shared<DiyScSlotPlaceDta>();
        bead->id = 3;
        made->DiyBallObjects.push_back(bead);
        Record().DiyScDatas.push_back(made);
    }
    ASSERT_TRUE(h.Tap(pc::kDiyBtn));
    h.RunFor(1.5f);
    cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    // A made bracelet is named by its number, as the workshop numbers them.
    EXPECT_NE(Caption(cards[0]).find('4'), std::string::npos) << Caption(cards[0]);
    EXPECT_NE(Caption(cards[1]).find('7'), std::string::npos) << Caption(cards[1]);
    EXPECT_NE(Caption(cards[0]), Caption(cards[1]));
}

TEST_F(CollectionLookTest, QuickSwipesLeaveNoTwoFloatingTextsOverEachOther) {
    Record().GetOrCreateUnlockStatus("1")->Unlocked = true;
    Record().lastPCEditorText = "好运连连";
    OpenCollection();
    OpenFirstCard();
    for (int i = 0; i < 4; ++i) Swipe();
    std::vector<engine::ui::Rect> shown;
    for (const auto& child : h.Find(pc::kTextParent)->children())
        if (child->activeSelf())
            shown.push_back(
                dynamic_cast<engine::ui::RectTransform*>(child->transform())->ScreenRect());
    ASSERT_FALSE(shown.empty()) << "the newest turn shows its text";
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(shown[i], shown[j]))
                << Describe(shown[i]) << " and " << Describe(shown[j]);
}

TEST_F(CollectionLookTest, TheThreeDViewSitsOnThePalettesDeepRoseNotBlack) {
    Record().GetOrCreateUnlockStatus("1")->Unlocked = true;
    OpenCollection();
    OpenFirstCard();
    h.RunFor(1.0f);
    const glm::vec4 tint = Collection()->bgImage->color;
    EXPECT_GT(tint.r + tint.g + tint.b, 0.3f) << "not black";
    EXPECT_NEAR(tint.r, content::style::kInk.r, 0.02f);
    EXPECT_NEAR(tint.g, content::style::kInk.g, 0.02f);
    EXPECT_NEAR(tint.b, content::style::kInk.b, 0.02f);
}

}  // namespace
