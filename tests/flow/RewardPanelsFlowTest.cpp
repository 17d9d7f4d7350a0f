// The two reward pop-ups: the new-user gift, offered by itself to a logged-in player until
// it is claimed, and the progress-bar reward that pays its two rewards twice for a video.

#include "ShopFixture.h"

#include "Frame/01_Base/GameConst.h"
#include "Scripts/BallData.h"
#include "Scripts/So/ProgressBarRewardSo.h"
#include "Scripts/UI/UI_NewUserGiftPanel.h"
#include "Scripts/UI/UI_ProgressBarReward.h"
#include "content/panels/PanelPaths.h"
#include "engine/platform/Prefs.h"

namespace panels = content::panels;

namespace {

using namespace shop_flow;
using VeskStudio::Frame::_01_Base::GameConst;

const std::string kGift = content::panels::kNewUserGiftPanel;
const std::string kGiftCard = panels::gift::kCard;
const std::string kClaim = panels::gift::kClaimBtn;
const std::string kClose = panels::gift::kCloseBtn;
const std::string kNewUserBtn = panels::Path(kMain, panels::main::kNewUserBtn);

/// A logged-in player who has not claimed the gift: it opens by itself.
struct GiftTest : ShopTest {
    // The base set-up comes first because Record() needs the booted menu. The flag is cleared
    // before the main panel reopens, since that opening decides whether to offer the gift, and 0.6
    // s outlasts the half-second delay.
    void SetUp() override {
        ShopTest::SetUp();
        Record().isGetStaterPack = false;
        ReopenMain();
        h.RunFor(0.6f);
    }
};

/// A player who has not logged in, with the gift still to claim.
void LoggedOutWithTheGift(ShopTest& t) {
    // The status and the flag must both be set before the reopening, which reads them; the panel
    // opened by the base set-up has already seen a logged-in player.
    engine::Prefs::SetString(GameConst::LoginStatus, "");
    t.Record().isGetStaterPack = false;
    t.ReopenMain();
}

TEST_F(ShopTest, WithoutALoginTheGiftWaitsForItsButton) {
    LoggedOutWithTheGift(*this);
    h.RunFor(1.0f);
    EXPECT_EQ(h.Find(kGift), nullptr);
    ASSERT_TRUE(h.Tap(kNewUserBtn));
    EXPECT_NE(h.Find(kGift), nullptr);
}

TEST_F(ShopTest, ALoginOnAFirstStartBringsTheGiftHalfASecondLater) {
    LoggedOutWithTheGift(*this);
    h.RunFor(1.0f);
    ASSERT_EQ(h.Find(kGift), nullptr);
    // As the publisher's login does it: the status stored, then the event.
    engine::Prefs::SetString(GameConst::LoginStatus, GameConst::LoginSuccess);
    EventManager::Instance->EventTrigger(GameConst::LoginSuccess);
    // 0.4 s falls short of the half second and the next 0.2 s goes past it, so the two checks pin
    // the delay between 0.4 and 0.6 s after the event.
    h.RunFor(0.4f);
    EXPECT_EQ(h.Find(kGift), nullptr);
    h.RunFor(0.2f);
    EXPECT_NE(h.Find(kGift), nullptr);
}

TEST_F(GiftTest, OpensByItselfAndShowsItsRewardsOneAfterAnother) {
    ASSERT_NE(h.Find(kGift), nullptr);
    auto* gift = h.Find(kGift)->GetComponent<UI_NewUserGiftPanel>();
    ASSERT_EQ(gift->rewardItems.size(), 5u);
    // The rewards pop in 0.25 s apart, each for 0.85 s; the buttons follow the last one.
    UIManager::Instance->HidePanel(Registry().GetNewUserGiftPanel());
    UIManager::Instance->ShowPanel(Registry().GetNewUserGiftPanel(), PanelDisplayLayer::layer02,
                                   false);
    h.RunFrames(1);
    gift = h.Find(kGift)->GetComponent<UI_NewUserGiftPanel>();
    auto scale = [&](size_t i) { return gift->rewardItems[i]->transform()->localScale().x; };
    h.RunFor(0.2f);
    EXPECT_GT(scale(0), 0.0f);
    EXPECT_EQ(scale(1), 0.0f);
    h.RunFor(0.1f);
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_EQ(scale(4), 0.0f);
    h.RunFor(1.5f);
    EXPECT_FALSE(h.Find(kClaim)->activeSelf()) << "the last reward is still settling";
    h.RunFor(0.1f);
    EXPECT_TRUE(h.Find(kClaim)->activeSelf());
    EXPECT_NEAR(scale(4), 0.9f, 1e-3f);
}

TEST_F(GiftTest, AClaimPaysThePackOnceAndTheGiftIsNotOfferedAgain) {
    h.RunFor(2.0f);
    ASSERT_TRUE(h.Tap(kClaim));
    h.RunFor(0.5f);
    EXPECT_EQ(Record().ballCoins, 11000);
    EXPECT_EQ(Record().booster001, 1);
    EXPECT_EQ(Record().booster002, 1);
    EXPECT_EQ(Record().booster003, 1);
    EXPECT_EQ(Stock(12), 12);
    EXPECT_EQ(Record().GetBallData(12, "")->ballName, "红玛瑙");
    EXPECT_TRUE(Record().isGetStaterPack);
    EXPECT_EQ(h.TextOf(kCoins), "11000");
    EXPECT_FALSE(h.Find(kNewUserBtn)->activeSelf());
    EXPECT_TRUE(h.Find(panels::Path(kGiftCard, panels::new_user_gift::kCoins,
                                    panels::new_user_gift::kGetReward))
                    ->activeSelf());
    h.RunFor(4.5f);  // five marks pop in, then the panel closes
    EXPECT_EQ(h.Find(kGift), nullptr);
    EXPECT_TRUE(Tipped("已成功领取福气礼包所有奖励！"));
    ReopenMain();
    h.RunFor(1.0f);
    EXPECT_EQ(h.Find(kGift), nullptr) << "claimed: never again";
    EXPECT_EQ(Record().ballCoins, 11000);
}

TEST_F(GiftTest, ClosingGrantsNothingAndTheGiftComesBackNextTime) {
    h.RunFor(2.0f);
    ASSERT_TRUE(h.Tap(kClose));
    EXPECT_EQ(h.Find(kGift), nullptr);
    EXPECT_EQ(Record().ballCoins, 1000);
    EXPECT_FALSE(Record().isGetStaterPack);
    ReopenMain();
    h.RunFor(0.6f);
    EXPECT_NE(h.Find(kGift), nullptr);
}

TEST_F(GiftTest, AVideoForAnotherPlacementGrantsNothing) {
    // The event carries a placement id and reaches listeners whatever that id is, so the panel has
    // to compare it with its own before paying.
    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward, "b64a0c5001");
    h.RunFor(1.0f);
    EXPECT_EQ(Record().ballCoins, 1000);
    EXPECT_FALSE(Record().isGetStaterPack);
    EXPECT_NE(h.Find(kGift), nullptr);
}

// ---- the progress-bar reward --------------------------------------------------------------

const std::string kBar = content::panels::kProgressBarRewardPanel;

std::string BarRewardAmount(const char* item) {
    return panels::Path(panels::bar_reward::kPopUp, item, panels::reward_tile::kAmount);
}

struct BarRewardCase {
    const char* name;
    std::vector<ProgressBarReward> list;  ///< empty: the configured list, slots set by hand
    int32_t coins;                        ///< paid on top of the 1000 a record starts with
    int32_t booster002;
};

class BarRewardTest : public ShopTest, public testing::WithParamInterface<BarRewardCase> {
  protected:
    ProgressBarRewardSo list;
    UI_ProgressBarReward* Open() {
        engine::GameObject* go = UIManager::Instance->ShowPanel(
            Registry().GetProgressBarRewardPanel(), PanelDisplayLayer::layer02, false);
        auto* reward = go->GetComponent<UI_ProgressBarReward>();
        if (!GetParam().list.empty()) {
            list.progressBarRewards = GetParam().list;
            reward->progressBarSo = &list;
        }
        h.RunFor(0.6f);
        return reward;
    }
};

TEST_P(BarRewardTest, AVideoPaysBothRewardsTwiceAndClosesThePanel) {
    UI_ProgressBarReward* reward = Open();
    if (GetParam().list.empty()) {
        reward->item1RewardType = RewardType::BallCoin;
        reward->item1Amount = 100;
        reward->item2RewardType = RewardType::AccItem02;
        reward->item2Amount = 1;
    }
    bool refreshed = false;
    engine::Delegate<void()> onUpdate([&refreshed] { refreshed = true; });
    EventManager::Instance->AddListener(ProjectConst::UpdateBoosterNumber, onUpdate);
    ASSERT_TRUE(h.Tap(panels::bar_reward::kClaimBtn));
    h.RunFor(0.3f);
    EXPECT_EQ(Record().ballCoins, 1000) << "not before half a second";
    h.RunFor(0.4f);
    EventManager::Instance->RemoveListener(ProjectConst::UpdateBoosterNumber, onUpdate);
    EXPECT_EQ(Record().ballCoins, 1000 + GetParam().coins);
    EXPECT_EQ(Record().booster002, GetParam().booster002);
    EXPECT_TRUE(refreshed);
    EXPECT_TRUE(Tipped("成功领取奖励"));
    EXPECT_EQ(h.Find(kBar), nullptr);
}

// By hand, 100 coins and one booster paid twice make 200 coins and 2 boosters. A list with a
// single entry fills both slots with it, so 300 + 300 paid twice makes 1200.
INSTANTIATE_TEST_SUITE_P(
    Rewards, BarRewardTest,
    testing::Values(BarRewardCase{"CoinsAndABooster", {}, 200, 2},
                    BarRewardCase{"TheSameCoinsTwice", {{RewardType::BallCoin, 300}}, 1200, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheBarRewardShowsTwoDrawnRewardsAndPaysNothingOnClose) {
    engine::GameObject* go = UIManager::Instance->ShowPanel(Registry().GetProgressBarRewardPanel(),
                                                            PanelDisplayLayer::layer02, false);
    auto* reward = go->GetComponent<UI_ProgressBarReward>();
    h.RunFor(0.6f);
    EXPECT_NEAR(reward->popUpObject->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(h.TextOf(BarRewardAmount(panels::progress_bar_reward::kItem1)),
              std::to_string(reward->item1Amount));
    EXPECT_EQ(h.TextOf(BarRewardAmount(panels::progress_bar_reward::kItem2)),
              std::to_string(reward->item2Amount));
    EXPECT_NE(reward->item1Image->sprite, nullptr);
    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward, "b64a0c4001");
    h.RunFor(0.7f);
    ASSERT_TRUE(h.Tap(panels::bar_reward::kCloseBtn));
    h.RunFor(0.7f);
    EXPECT_EQ(h.Find(kBar), nullptr);
    EXPECT_EQ(Record().ballCoins, 1000);
    EXPECT_EQ(Record().booster001 + Record().booster002 + Record().booster003, 0);
}

TEST(GiftTiming, AGameStartedBeforeTheGiftOpensKeepsItOffTheBoard) {
    engine::testing::Harness h;
    first_start::PassFirstStartPanels();  // logged in, the gift not yet claimed
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    ASSERT_TRUE(
        h.RunUntil([&] { return h.IsVisible(kMain + "/" + panels::main::kStartGameBtn); }, 2.0f));
    ASSERT_TRUE(h.Tap(kMain + "/" + panels::main::kStartGameBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(content::panels::kInGamePanel) != nullptr; }, 3.0f));
    h.RunFor(1.0f);
    EXPECT_EQ(h.Find(kGift), nullptr);
}

}  // namespace
