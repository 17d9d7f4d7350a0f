// The bracelet collection on the real content: its two tabs of cards, the 3D view turned
// by swipes through the input path, and the player's floating text.

#include "MenuPanelsFixture.h"
#include "tests/FirstStart.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/DiyScData.h"
#include "Scripts/Managers/BallSwitchManager.h"
#include "Scripts/So/DiyBallConfigSo.h"
#include "Scripts/UI/UI_PCPanel.h"
#include "Scripts/UI/UI_PCText.h"
#include "Scripts/UI/UI_SCItem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <glm/gtc/quaternion.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace menu_flow;
using VeskStudio::Frame::_02_Manager::PoolManager;
namespace pc = content::panels::collection;

const std::string kPcBtn = kMain + "/" + content::panels::main::kPcBtn;

/// Twelve bead ids of a made bracelet, not in id order.
const std::vector<int32_t> kBeads{3, 0, 15, 7, 7, 12, 1, 9, 4, 11, 2, 6};

struct CollectionTest : MenuPanelsTest {
    // The screen size is set through static calls and outlives a test, and CollectionSwipeTest
    // changes it, so the portrait size is put back for whichever test runs next.
    void TearDown() override { engine::Screen::SetSize(1080, 1920); }

    void Unlock(const std::string& id) { Record().GetOrCreateUnlockStatus(id)->Unlocked = true; }
    std::shared_ptr<DiyScData> Made(int32_t id, bool finished,
                                    const std::vector<int32_t>& beads = kBeads) {
        auto record = std::make_shared<DiyScData>();
        record->id = id;
        record->isUnderWork = false;
        record->isFinished = finished;
        record->isMaking = !finished;
        for (size_t i = 0; i < beads.size(); ++i) {
            auto bead = std::make_shared<DiyScSlotPlaceDta>();
            bead->id = beads[i];
            bead->slotPosition = static_cast<int32_t>(i);
            record->DiyBallObjects.push_back(bead);
        }
        Record().DiyScDatas.push_back(record);
        return record;
    }

    // Gives null while no panel is in the scene. OpenCollection waits on that, and the closing
    // test uses it to see that the panel has gone.
    UI_PCPanel* Collection() {
        engine::GameObject* go = h.Find(content::panels::kPCPanel);
        return go ? go->GetComponent<UI_PCPanel>() : nullptr;
    }
    // A failed ASSERT in a helper returns from the helper only, and the calling test runs on with
    // the failure recorded.
    void OpenCollection() {
        ASSERT_TRUE(h.Tap(kPcBtn));
        ASSERT_TRUE(h.RunUntil([&] { return Collection() != nullptr; }, 0.5f));
    }
    // Keeps the order of the children, which is what lets the tests check the order of the cards
    // by index. Children without a UI_SCItem are left out.
    std::vector<UI_SCItem*> Cards() {
        std::vector<UI_SCItem*> out;
        for (const auto& child : h.Find(pc::kCards)->children())
            if (auto* card = child->GetComponent<UI_SCItem>()) out.push_back(card);
        return out;
    }
    size_t CardCount() { return Cards().size(); }
    /// The cards' fill and clear routines have run out.
    void SettleCards() { h.RunFor(1.5f); }
    // Needs the card to be there already: at() throws for an index past the last card, so the
    // tests settle the cards first. The frames afterwards let the tap land and the view open.
    void TapCard(size_t i) {
        engine::GameObject* card = Cards().at(i)->gameObject();
        h.input().Tap(CentreOf(PathOf(card)));
        h.RunFrames(3);
    }
    // Climbs from the object to its root and puts each parent's name in front, so C under B under
    // A gives "A/B/C". Siblings with the same name give the same path, so a path does not tell two
    // such cards apart.
    std::string PathOf(engine::GameObject* go) {
        std::string path = go->name;
        for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name + "/" + path;
        return path;
    }
    /// One swipe through the input path across the screen's middle, `share` of its width.
    void Swipe(float share) {
        // A negative share goes left. As a part of the width, -0.15 is 162 pixels to the left on a
        // screen 1080 wide and 180 pixels on one 1200 wide, so the same gesture is made on both.
        const glm::vec2 from{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        h.input().Drag(from, from + glm::vec2(share * engine::Screen::width(), 0.0f), 6);
        h.RunFrames(9);
    }
    // Inactive children are skipped, so a text that has been switched off but still hangs under
    // the parent does not count as shown.
    std::vector<std::string> FloatingTexts() {
        std::vector<std::string> out;
        for (const auto& child : h.Find(pc::kTextParent)->children())
            if (child->activeSelf()) out.push_back(child->GetComponent<UI_PCText>()->text->text());
        return out;
    }
    // Takes the expected sprite from the bead configuration itself, so the tests compare a card
    // with the content and not with a copied list. ConfigManager must be up by then.
    engine::Sprite* BeadSprite(int32_t id) {
        return ConfigManager::Instance->DiyBallConfig->GetBallObject(id)->ballSprite;
    }
};

TEST_F(CollectionTest, ThreeUnlockedBraceletsComeAsCardsInUnlockOrderATenthOfASecondApart) {
    for (const char* id : {"1", "2", "3"}) Unlock(id);
    Record().GetOrCreateUnlockStatus("4");  // the current bracelet: not a card
    OpenCollection();
    // Waits for the first card so that the count below starts at its frame and not at the tap,
    // whose delay would shift each later number.
    ASSERT_TRUE(h.RunUntil([&] { return CardCount() == 1; }, 0.5f));
    int frames = 0;
    // Steps one frame at a time to catch the exact frame of each card: the second must come at
    // frame 6 and the third at frame 12, since 0.1 s is six frames. The bound of 60 ends the loop
    // if a card fails to come.
    while (CardCount() < 3 && frames < 60) {
        const size_t before = CardCount();
        h.RunFrames(1);
        ++frames;
        if (CardCount() > before) {
            EXPECT_EQ(frames % 6, 0) << "a card every 0.1 s, not at frame " << frames;
        }
    }
    EXPECT_EQ(frames, 12);
    std::vector<UI_SCItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string id = std::to_string(i + 1);
        EXPECT_EQ(cards[i]->scId, i + 1);
        EXPECT_EQ(cards[i]->scType, UISCItemType::UNLOCKED);
        EXPECT_EQ(cards[i]->itemImage->sprite.get(), Bracelet(id).SCSprite) << id;
    }
    EXPECT_FALSE(Active(pc::kHint));
    EXPECT_EQ(Collection()->transform()->localPosition().z, 4000.0f);
    EXPECT_EQ(Collection()->unlockBtnImage->sprite, Collection()->highlightSprite);
    EXPECT_EQ(Collection()->diyBtnImage->sprite, Collection()->normalSprite);
}

TEST_F(CollectionTest, AnEmptyTabShowsTheHintOnceTheOtherTabsCardsAreGone) {
    for (const char* id : {"1", "2", "3"}) Unlock(id);
    OpenCollection();
    SettleCards();
    ASSERT_EQ(CardCount(), 3u);
    ASSERT_TRUE(h.Tap(pc::kDiyBtn));
    // The old tab's cards are cleared and the new tab is filled over several frames, so counts and
    // hint are read only after both routines have ended.
    SettleCards();
    EXPECT_EQ(CardCount(), 0u);
    EXPECT_TRUE(h.IsVisible(pc::kHint)) << "no made bracelet yet";
    EXPECT_EQ(Collection()->diyText->color, Collection()->highlightColor);
    EXPECT_EQ(Collection()->unlockText->color, Collection()->normalColor);
    ASSERT_TRUE(h.Tap(pc::kUnlockBtn));
    SettleCards();
    EXPECT_EQ(CardCount(), 3u);
    EXPECT_FALSE(Active(pc::kHint));
}

TEST_F(CollectionTest, TabsTappedQuicklyEndWithExactlyTheLastTabsCards) {
    for (const char* id : {"1", "2", "3", "4", "5"}) Unlock(id);
    Made(1, true);
    Made(2, true, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    struct Case {
        const char* name;
        std::vector<std::string> taps;
        UISCItemType type;
        size_t cards;
    };
    const Case cases[] = {
        {"unlocked twice", {pc::kUnlockBtn, pc::kUnlockBtn}, UISCItemType::UNLOCKED, 5},
        {"made then unlocked", {pc::kDiyBtn, pc::kUnlockBtn}, UISCItemType::UNLOCKED, 5},
        {"unlocked then made", {pc::kUnlockBtn, pc::kDiyBtn}, UISCItemType::DIY, 2},
        {"made, unlocked, made", {pc::kDiyBtn, pc::kUnlockBtn, pc::kDiyBtn}, UISCItemType::DIY, 2},
    };
    OpenCollection();
    SettleCards();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& tab : c.taps) {
            ASSERT_TRUE(h.Tap(tab));
            h.RunFor(0.1f);  // well inside the previous tab's clear and fill
        }
        SettleCards();
        std::vector<UI_SCItem*> cards = Cards();
        ASSERT_EQ(cards.size(), c.cards);
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->scType, c.type) << "card " << i;
            EXPECT_EQ(cards[i]->scId, static_cast<int32_t>(i + 1)) << "in order, once each";
        }
        EXPECT_FALSE(Active(pc::kHint));
    }
}

TEST_F(CollectionTest, AFinishedMadeBraceletShowsItsTwelveBeadsAndBuildsThemBeadByBead) {
    Made(1, true);
    Made(2, false, {5, 5, 5});  // still being made: not a card
    OpenCollection();
    ASSERT_TRUE(h.Tap(pc::kDiyBtn));
    SettleCards();
    std::vector<UI_SCItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->scType, UISCItemType::DIY);
    EXPECT_EQ(cards[0]->scId, 1);
    ASSERT_EQ(cards[0]->scBallImages.size(), 12u);
    // The images are compared by index with kBeads, so a card that showed the right beads in the
    // wrong slots would fail too.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(cards[0]->scBallImages[i]->sprite.get(), BeadSprite(kBeads[i])) << "bead " << i;

    UI_PCPanel* panel = Collection();
    // Tapped by hand because TapCard runs three frames. By then a second bead would be there, and
    // the check for exactly one would miss its frame.
    h.input().Tap(CentreOf(PathOf(cards[0]->gameObject())));
    h.RunFrames(2);  // the tap lands at the end of the second frame
    ASSERT_TRUE(panel->isOnPc);
    EXPECT_FALSE(Active(pc::kFrame));
    EXPECT_TRUE(h.IsVisible(pc::kTextBtn));
    // Sums the children over all slots, so a bead counts wherever it was hung. The loop below
    // expects the sum to rise by one a frame: 2 after the next frame, 12 after eleven more than
    // the first.
    auto built = [&] {
        int n = 0;
        for (const auto& slot : panel->pcTargetForDiyTrans) n += slot->childCount();
        return n;
    };
    EXPECT_EQ(built(), 1);
    for (int frame = 2; frame <= 12; ++frame) {
        h.RunFrames(1);
        EXPECT_EQ(built(), frame) << "one bead a frame";
    }
    // Three frames past the twelfth bead the sum must stand still, which shows that the building
    // ends with the list. They are also too few for the last bead to reach its full size.
    h.RunFrames(3);
    EXPECT_EQ(built(), 12);
    engine::Transform* last = panel->pcTargetForDiyTrans[11]->GetChild(0);
    EXPECT_EQ(last->gameObject()->name, "DiyBall_" + std::to_string(kBeads[11]));
    EXPECT_LT(last->localScale().x, 60.0f) << "still growing";
    // With the three frames above, the last bead has now had about 0.3 s, enough for each of the
    // twelve to reach a scale of 60.
    h.RunFor(0.25f);
    for (const auto& slot : panel->pcTargetForDiyTrans)
        EXPECT_NEAR(slot->GetChild(0)->localScale().x, 60.0f, 1e-3f);
}

TEST_F(CollectionTest, LeavingAMadeBraceletReturnsItsBeadsAndOpeningItAgainBuildsThemAnew) {
    Made(1, true);
    OpenCollection();
    ASSERT_TRUE(h.Tap(pc::kDiyBtn));
    SettleCards();
    TapCard(0);
    h.RunFor(0.5f);
    UI_PCPanel* panel = Collection();
    std::vector<engine::GameObject*> first;
    for (const auto& slot : panel->pcTargetForDiyTrans)
        first.push_back(slot->GetChild(0)->gameObject());

    ASSERT_TRUE(h.Tap(pc::kBackBtn));
    EXPECT_FALSE(panel->isOnPc);
    EXPECT_TRUE(Active(pc::kFrame));
    for (const auto& slot : panel->pcTargetForDiyTrans) EXPECT_EQ(slot->childCount(), 0);
    for (engine::GameObject* bead : first) EXPECT_FALSE(bead->activeSelf()) << "parked in the pool";
    EXPECT_TRUE(PoolManager::Instance->CheckGameObjectCache(
        *ConfigManager::Instance->DiyBallConfig->GetBallObject(kBeads[0])->prefab3D));

    TapCard(0);
    h.RunFrames(12);
    for (size_t i = 0; i < 12; ++i) {
        engine::Transform* bead = panel->pcTargetForDiyTrans[i]->GetChild(0);
        EXPECT_EQ(bead->gameObject()->name, first[i]->name);
        EXPECT_LT(bead->localScale().x, 60.0f) << "grows again from the pool";
    }
    h.RunFor(0.3f);
    EXPECT_NEAR(panel->pcTargetForDiyTrans[0]->GetChild(0)->localScale().x, 60.0f, 1e-3f);

    ASSERT_TRUE(h.Tap(pc::kBackBtn));
    TapCard(0);
    ASSERT_TRUE(h.Tap(pc::kBackBtn));  // while its beads are still coming
    h.RunFrames(15);
    for (const auto& slot : panel->pcTargetForDiyTrans) EXPECT_EQ(slot->childCount(), 0);
}

struct ScreenCase {
    int width, height;
};

// The size is set before the base SetUp, so that whatever is laid out there already sees this
// screen. The inherited TearDown puts the portrait size back.
struct CollectionSwipeTest : CollectionTest, testing::WithParamInterface<ScreenCase> {
    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        CollectionTest::SetUp();
    }
};

TEST_P(CollectionSwipeTest, FiveLeftSwipesTurnTheBraceletToFiftyDegreesAndRightSwipesNothing) {
    Unlock("1");
    Record().lastPCEditorText = "功德";
    OpenCollection();
    SettleCards();
    TapCard(0);
    UI_PCPanel* panel = Collection();
    ASSERT_TRUE(panel->isOnPc);
    EXPECT_TRUE(panel->pcTarget->activeSelf());
    EXPECT_FALSE(panel->pcTargetForDiy->activeSelf());
    h.device().vibrations.clear();

    for (int i = 1; i <= 5; ++i) {
        Swipe(-0.15f);
        EXPECT_FLOAT_EQ(panel->totalXRotation, 10.0f * static_cast<float>(i)) << "swipe " << i;
    }
    EXPECT_EQ(h.device().vibrations, std::vector<int>(5, 30));
    EXPECT_EQ(FloatingTexts().size(), 1u) << "one text per turn, the newest in place of the last";
    for (const std::string& text : FloatingTexts()) EXPECT_EQ(text, "功德 +1");
    h.RunFor(0.6f);
    const glm::quat expected(glm::radians(glm::vec3(50.0f, 90.0f, 90.0f)));
    EXPECT_NEAR(glm::abs(glm::dot(panel->pcTarget->transform()->rotation(), expected)), 1.0f,
                1e-4f);

    Swipe(0.15f);
    Swipe(0.3f);
    EXPECT_FLOAT_EQ(panel->totalXRotation, 50.0f) << "a swipe to the right turns nothing";
    EXPECT_EQ(h.device().vibrations.size(), 5u);
    h.RunFor(1.1f);
    EXPECT_TRUE(FloatingTexts().empty()) << "each text goes back to the pool after a second";
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, CollectionSwipeTest,
                         testing::Values(ScreenCase{1080, 2400}, ScreenCase{1200, 1600}),
                         [](const auto& info) {
                             return info.param.width == 1080 ? "Narrow" : "Wide";
                         });

TEST_F(CollectionTest, WithoutATextATurnShowsNoneAndVibrationFollowsThePlayersSwitch) {
    Unlock("1");
    GameDataManager::Instance->GetPlayerSetting()->isVibrationOn = false;
    OpenCollection();
    SettleCards();
    TapCard(0);
    h.device().vibrations.clear();
    // The record holds no text and vibration is off, yet the turn itself must still count: neither
    // setting may hold back the rotation.
    Swipe(-0.15f);
    EXPECT_FLOAT_EQ(Collection()->totalXRotation, 10.0f);
    EXPECT_TRUE(FloatingTexts().empty());
    EXPECT_TRUE(h.device().vibrations.empty()) << "the player switched vibration off";
}

TEST_F(CollectionTest, TheTextMenuSetsConfirmsAndClearsThePlayersText) {
    Unlock("1");
    OpenCollection();
    SettleCards();
    TapCard(0);
    EXPECT_FALSE(Active(pc::kTextMenu));
    ASSERT_TRUE(h.Tap(pc::kTextBtn));
    EXPECT_TRUE(Active(pc::kTextMenu));
    EXPECT_FALSE(Active(pc::kTextEditor));
    ASSERT_TRUE(h.Tap(pc::kEditTextBtn));
    ASSERT_TRUE(Active(pc::kTextEditor));

    ASSERT_TRUE(h.Tap(pc::kConfirmTextBtn));  // nothing typed: nothing changes
    EXPECT_FALSE(Collection()->isShowcurrentText);
    EXPECT_EQ(Record().lastPCEditorText, "");
    EXPECT_FALSE(Active(pc::kTextEditor));

    ASSERT_TRUE(h.Tap(pc::kTextBtn));
    ASSERT_TRUE(h.Tap(pc::kEditTextBtn));
    // The typed characters come through the input path, so the field is tapped first to take the
    // focus.
    ASSERT_TRUE(h.Tap(pc::kInputField));
    h.input().TypeText("平安喜乐");
    h.RunFrames(2);
    ASSERT_TRUE(h.Tap(pc::kConfirmTextBtn));
    EXPECT_EQ(Record().lastPCEditorText, "平安喜乐");
    EXPECT_FALSE(Active(pc::kTextMenu));
    EXPECT_FALSE(Active(pc::kTextEditor));
    Swipe(-0.15f);
    // Only the bare text is stored in the record; the panel adds " +1" when it shows it.
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"平安喜乐 +1"});

    ASSERT_TRUE(h.Tap(pc::kTextBtn));
    ASSERT_TRUE(h.Tap(pc::kEditTextBtn));
    EXPECT_EQ(h.Find(pc::kInputField)->GetComponent<engine::ui::InputField>()->text(), "平安喜乐")
        << "the editor opens on the player's text";
    ASSERT_TRUE(h.Tap(pc::kNoTextBtn));
    EXPECT_FALSE(Active(pc::kTextMenu));
    EXPECT_FALSE(Active(pc::kTextEditor));
    EXPECT_EQ(Record().lastPCEditorText, "");
    // The text from the earlier swipe lives for a second, so it must be gone before an empty list
    // can prove that the new turn shows none.
    h.RunFor(1.1f);
    Swipe(-0.15f);
    EXPECT_TRUE(FloatingTexts().empty());
}

TEST_F(CollectionTest, BackLeavesTheViewFirstAndThenClosesTheCollection) {
    Unlock("1");
    OpenCollection();
    SettleCards();
    ASSERT_NE(BallSwitchManager::Instance, nullptr);
    TapCard(0);
    EXPECT_FALSE(BallSwitchManager::Instance->canSwitch) << "no bead swapping under the view";
    ASSERT_TRUE(h.Tap(pc::kTextBtn));
    h.RunFor(1.0f);
    EXPECT_LT(glm::distance(Collection()->bgImage->color, Collection()->pcViewBackdropColor),
              1e-4f);
    ASSERT_TRUE(h.Tap(pc::kBackBtn));
    UI_PCPanel* panel = Collection();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isOnPc);
    EXPECT_FALSE(panel->pcTarget->activeSelf());
    EXPECT_FALSE(Active(pc::kTextBtn));
    EXPECT_FALSE(Active(pc::kTextMenu));
    EXPECT_EQ(CardCount(), 1u) << "the list is as it was";
    EXPECT_TRUE(BallSwitchManager::Instance->canSwitch);
    h.RunFor(1.0f);
    EXPECT_EQ(panel->bgImage->color, glm::vec4(1.0f));
    ASSERT_TRUE(h.Tap(pc::kBackBtn));
    h.RunFrames(2);
    EXPECT_EQ(Collection(), nullptr);
    EXPECT_TRUE(h.IsVisible(kStart));
}

/// A second start of the game on the same data directory.
TEST(CollectionRestartTest, ThePlayersTextSurvivesARestart) {
    // The process id keeps test runs at the same time apart. The directory is emptied first, in
    // case an earlier process with that id left files behind.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("beadmerge-pctext-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::testing::HarnessOptions options;
    options.dataDir = dir;
    auto boot = [](engine::testing::Harness& h) {
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
    };
    {
        // SaveManager is reset outside of a harness before each start, so that the second start
        // has to take the text from the saved files and not from what the first left in memory.
        VeskStudio::Frame::_03_System::_01_Save::SaveManager::Reset();
        engine::testing::Harness h(options);
        boot(h);
        GameDataManager::Instance->GetPlayerData()->GetOrCreateUnlockStatus("1")->Unlocked = true;
        GameDataManager::Instance->GetPlayerData()->lastPCEditorText = "一路顺风";
        // Changing the record does not write it, so it is saved explicitly while the first harness
        // still lives. The block then ends that harness before the second opens the same
        // directory.
        GameDataManager::Instance->SavePlayerData();
    }
    {
        VeskStudio::Frame::_03_System::_01_Save::SaveManager::Reset();
        engine::testing::Harness h(options);
        boot(h);
        ASSERT_TRUE(h.Tap(kPcBtn));
        h.RunFor(0.5f);
        UI_PCPanel* panel = h.Find(content::panels::kPCPanel)->GetComponent<UI_PCPanel>();
        EXPECT_TRUE(panel->isShowcurrentText);
        EXPECT_EQ(panel->currentText, "一路顺风 +1");
    }
    VeskStudio::Frame::_03_System::_01_Save::SaveManager::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
