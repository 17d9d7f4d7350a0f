// The economy's screens rendered offscreen over the booted menu: the shop at its offer and
// at its daily rewards with a cool-down running, the new-user gift, the progress-bar
// reward and the flip cards mid-shuffle and with one turned. The PNGs are for people to
// look at; the checks make sure each screen covers what lies under it and shows its state.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "PngPixels.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/UI/UI_FlipCardPanel.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_ShopPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using screenshot::LoadPng;
using screenshot::PngPixels;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;
namespace panels = content::panels;

/// How much redder than green a pixel is: rose buttons and card backs are, greyed and pale
/// surfaces are not.
int Warmth(glm::ivec4 c) {
    return c.r - c.g;
}
std::string Show(glm::ivec4 c) {
    return "rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

struct EconomyScreenshot : testing::Test {
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions options;
        options.renderWithGl = true;
        return options;
    }()};

    void SetUp() override {
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        ASSERT_NE(h.Find(panels::kMainPanel), nullptr);
        if (engine::GameObject* standIn = h.Find("MenuCanvas")) standIn->SetActive(false);
    }
    PlayerData& Record() { return *GameDataManager::Instance->PlayerData(); }
    UI_LogicalManager& Registry() { return *UI_LogicalManager::Instance; }
    void Open(const engine::Prefab* panel, PanelDisplayLayer layer) {
        ASSERT_NE(UIManager::Instance->ShowPanel(panel, layer, false), nullptr);
    }
    /// Every frame is drawn here, so animations run in a few long frames rather than at 60 fps.
    void Run(float seconds, float frame = 0.25f) { h.RunInLongFrames(seconds, frame); }
    PngPixels Capture(const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::path(BEADMERGE_TEST_OUTPUT) / (name + ".png");
        EXPECT_TRUE(h.Screenshot(file));
        return LoadPng(file);
    }
};

TEST_F(EconomyScreenshot, TheShopAtItsOffer) {
    Open(Registry().GetShopPanel(), PanelDisplayLayer::layer02);
    h.RunFrames(4);
    PngPixels px = Capture("shop-offer");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(px.At(540, 1000).r, 200) << "the shop covers the menu's ring";
}

TEST_F(EconomyScreenshot, TheShopAtItsDailyRewardsCoolingDown) {
    Record().ballCoins = 12500;
    Open(Registry().GetShopPanel(), PanelDisplayLayer::layer02);
    h.RunFrames(2);
    h.Find(panels::kShopPanel)->GetComponent<UI_ShopPanel>()->ShowDailyRewards();
    h.RunFrames(3);
    ASSERT_TRUE(h.Tap(panels::Path(panels::kShopPanel, panels::shop::kScrollView,
                                   panels::shop::kContent, panels::shop::kDaily,
                                   panels::shop::kNormalReward, panels::shop::kClaimBtn)));
    h.RunFor(0.2f);
    PngPixels px = Capture("shop-daily-cooldown");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    // The free claim waits out its cool-down greyed; the video claim beside it stays vivid.
    const glm::ivec4 waiting = px.At(180, 1756), ready = px.At(603, 1756);
    EXPECT_GT(Warmth(ready) - Warmth(waiting), 30)
        << "waiting " << Show(waiting) << ", ready " << Show(ready);
    EXPECT_GT(Warmth(ready), 60) << Show(ready);
}

TEST_F(EconomyScreenshot, TheNewUserGiftWithItsRewardsIn) {
    Open(Registry().GetNewUserGiftPanel(), PanelDisplayLayer::layer02);
    Run(2.5f);
    PngPixels px = Capture("new-user-gift");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_LT(px.At(40, 1880).r, 200) << "the dimmer lies over the menu";
}

TEST_F(EconomyScreenshot, TheProgressBarRewardPoppedUp) {
    Open(Registry().GetProgressBarRewardPanel(), PanelDisplayLayer::layer02);
    Run(0.6f, 0.1f);
    PngPixels px = Capture("progress-bar-reward");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(px.At(540, 700).r, 200) << "the card covers the ring";
}

TEST_F(EconomyScreenshot, TheFlipCardsMidShuffleAndOneTurnedOver) {
    Open(Registry().GetShopPanel(), PanelDisplayLayer::layer02);
    engine::GameObject* go = UIManager::Instance->ShowPanel(Registry().GetFlipCardPanel(),
                                                            PanelDisplayLayer::layer03, false);
    // A quicker reveal than the authored one, so the picture does not wait seconds of frames.
    auto* cards = go->GetComponent<UI_FlipCardPanel>();
    cards->openDuration = cards->closeDuration = 0.1f;
    cards->delayBetweenCards = 0.05f;
    cards->openStayTime = 0.2f;
    Run(1.7f, 0.1f);  // halfway through the first move
    PngPixels px = Capture("flip-cards-shuffling");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    Run(4.5f, 0.5f);  // the cards move one after another, then can be turned
    ASSERT_TRUE(h.Tap(panels::Path(panels::kFlipCardPanel, panels::flip_card::kCard,
                                   panels::flip_card::kTable,
                                   panels::flip_card::kCardPrefix + std::to_string(1))));
    h.RunFrames(2);
    PngPixels open = Capture("flip-cards-one-open");
    // The turned card shows its pale face; the others keep their rose backs.
    const glm::ivec4 face = open.At(369, 738), back = open.At(709, 738);
    EXPECT_LT(Warmth(face), 40) << "turned over: " << Show(face);
    EXPECT_GT(Warmth(back), 60) << "still face down: " << Show(back);
}

}  // namespace
