// The shop as a player meets it: the offer drawn once and kept, packs bought for coins,
// free and paid refreshes, boosters bought, the daily rewards with their cool-downs and
// their daily limit.

#include "ShopFixture.h"

#include "Scripts/ShopBallRefreshData.h"
#include "content/ui/VideoMark.h"

namespace {

using namespace shop_flow;

TEST_F(ShopTest, AFirstOpeningDrawsThreePacksKeepsThemAndCountsDownAWholeCycle) {
    OpenShop();
    ASSERT_EQ(Offer().size(), 3u);
    const std::vector<UI_ShopBallItem*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    const struct {
        const char* price;
        const char* count;
        bool five, eight;
    } packs[] = {{"10000", "(10个)", true, false},
                 {"5000", "(3个)", false, true},
                 {"2000", "(1个)", false, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->ballID, std::to_string(Offer()[i]));
        EXPECT_EQ(items[i]->buyBtnPriceText->text(), packs[i].price);
        EXPECT_EQ(items[i]->BallNameText->text(), items[i]->ballName + packs[i].count);
        EXPECT_EQ(items[i]->DiscountLabel_5->activeSelf(), packs[i].five) << i;
        EXPECT_EQ(items[i]->DiscountLabel_8->activeSelf(), packs[i].eight) << i;
    }
    EXPECT_EQ(h.TextOf(kRefreshText), "下一次刷新: 04:00:00");
    EXPECT_TRUE(h.Find(panels::Path(kRefreshBtn, content::style::kVideoMark))->activeSelf())
        << "a refresh costs a video now";
    calendar.Advance(engine::TimeSpan::FromSeconds(61));
    h.RunFor(1.1f);
    EXPECT_EQ(h.TextOf(kRefreshText), "下一次刷新: 03:58:59");

    const std::vector<int32_t> drawn = Offer();
    std::vector<std::string> names;
    for (UI_ShopBallItem* item : items) names.push_back(item->BallNameText->text());
    CloseShop();
    OpenShop();
    EXPECT_EQ(Offer(), drawn);
    const std::vector<UI_ShopBallItem*> again = Items();
    ASSERT_EQ(again.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(again[i]->BallNameText->text(), names[i]);
}

TEST_F(ShopTest, TheFirstPackForExactlyItsPriceAddsTenBeadsAndASecondPressIsRefused) {
    Record().ballCoins = 10000;
    OpenShop();
    const int32_t kind = Offer()[0];
    const int32_t before = Stock(kind);
    ASSERT_TRUE(h.Tap(kFirstPackBuyBtn));
    EXPECT_EQ(Stock(kind), before + 10);
    EXPECT_EQ(Record().ballCoins, 0);
    EXPECT_EQ(h.TextOf(kShopCoins), "0");
    EXPECT_TRUE(Tipped("购买成功"));
    ASSERT_TRUE(h.Tap(kFirstPackBuyBtn));
    EXPECT_EQ(Stock(kind), before + 10);
    EXPECT_TRUE(Tipped("资源不够，请获取足够资源后再购买"));
}

TEST_F(ShopTest, ABoosterIsBoughtThroughItsRow) {
    Record().ballCoins = 800;
    OpenShop();
    ASSERT_TRUE(h.Tap(kFirstBoosterBuyBtn));
    EXPECT_EQ(Record().booster001, 1);
    EXPECT_EQ(Record().ballCoins, 200);
    EXPECT_EQ(h.TextOf(kShopCoins), "200");
    ASSERT_TRUE(h.Tap(kFirstBoosterBuyBtn));
    EXPECT_EQ(Record().booster001, 1);
    EXPECT_TRUE(Tipped("资源不够，请获取资源后再购买！"));
}

struct RefreshCase {
    const char* name;
    bool waitACycle;  ///< free once the cycle is over; before that it takes a video
};

class ShopRefreshTest : public ShopTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(ShopRefreshTest, DrawsANewOfferOnWhichOneClickBuysOnce) {
    OpenShop();
    const std::string before = Record().ShopBallRefreshData->LastRefreshDate;
    if (GetParam().waitACycle) {
        calendar.Advance(engine::TimeSpan::FromHours(4));
        h.RunFor(1.1f);
        ASSERT_EQ(h.TextOf(kRefreshText), "可刷新");
        EXPECT_FALSE(h.Find(panels::Path(kRefreshBtn, content::style::kVideoMark))->activeSelf());
    } else {
        calendar.Advance(engine::TimeSpan::FromMinutes(10));
    }
    ASSERT_TRUE(h.Tap(kRefreshBtn));
    h.RunFor(GetParam().waitACycle ? 0.1f : 1.5f);  // a paid refresh comes a second after the video
    if (!GetParam().waitACycle) {
        EXPECT_TRUE(Tipped("已经成功刷新"));
    }
    EXPECT_NE(Record().ShopBallRefreshData->LastRefreshDate, before);
    ASSERT_EQ(Offer().size(), 3u);
    ASSERT_EQ(Items().size(), 3u);
    EXPECT_EQ(h.TextOf(kRefreshText), "下一次刷新: 04:00:00");
    EXPECT_FALSE(Shop()->canRefresh);

    Record().ballCoins = 50000;
    const int32_t kind = Offer()[0];
    const int32_t stock = Stock(kind);
    ASSERT_TRUE(h.Tap(kFirstPackBuyBtn));
    EXPECT_EQ(Record().ballCoins, 40000) << "one purchase for one click";
    EXPECT_EQ(Stock(kind), stock + 10);
}

INSTANTIATE_TEST_SUITE_P(Refreshes, ShopRefreshTest,
                         testing::Values(RefreshCase{"Free", true}, RefreshCase{"Paid", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheNormalRewardPaysMoreForEverySpecialClaimAndCoolsDown) {
    // Each special claim adds 5 to the base of 100, so three make 115, and the special reward is
    // five times that, 575. Set before the shop opens, so the labels are filled from it.
    Record().dailyRewardData->specialClaimCount = 3;
    OpenShop(kDailyBox);
    EXPECT_EQ(h.TextOf(kNormalAmount), "X 115");
    EXPECT_EQ(h.TextOf(kSpecialAmount), "X 575");
    EXPECT_EQ(h.TextOf(kClaimsLeft), "今日免费领取次数剩余 30 次");
    ASSERT_TRUE(h.IsVisible(kNormalClaim)) << "opened at the daily rewards";
    ASSERT_TRUE(h.Tap(kNormalClaim));
    EXPECT_EQ(Record().ballCoins, 1115);
    EXPECT_EQ(h.TextOf(kClaimsLeft), "今日免费领取次数剩余 29 次");
    EXPECT_EQ(h.TextOf(kDaily), "29") << "the main panel counts it too";
    EXPECT_FALSE(Clickable(kNormalClaim));
    h.RunFor(0.6f);
    EXPECT_EQ(h.TextOf(kNormalClaim), "299s");
    // The tap still lands on the disabled button and returns true; it is the unchanged coins that
    // show it was ignored.
    ASSERT_TRUE(h.Tap(kNormalClaim));
    EXPECT_EQ(Record().ballCoins, 1115) << "not while it cools down";
    // The cool-down lasts 300 s and 0.6 s of it has already run, so this takes it past the end.
    Skip(300.0f);
    EXPECT_EQ(h.TextOf(kNormalClaim), "立即领取");
    EXPECT_TRUE(Clickable(kNormalClaim));
}

TEST_F(ShopTest, TheSpecialRewardPaysFiveTimesASecondAfterItsVideo) {
    OpenShop(kDailyBox);
    ASSERT_TRUE(h.Tap(kSpecialClaim));
    // The button locks at the tap, before the reward is paid, so a second tap cannot start another
    // video in between.
    EXPECT_FALSE(Clickable(kSpecialClaim));
    h.RunFor(0.5f);
    EXPECT_EQ(Record().ballCoins, 1000) << "not before a second has passed";
    h.RunFor(1.0f);
    // With no special claims yet the normal reward is 100, and five times that on top of 1000
    // gives 1500. The claim then counts, which lifts the normal reward to 105.
    EXPECT_EQ(Record().ballCoins, 1500);
    EXPECT_EQ(Record().dailyRewardData->specialClaimCount, 1);
    EXPECT_EQ(h.TextOf(kNormalAmount), "X 105");
    EXPECT_TRUE(Tipped("成功领取奖励"));
}

TEST_F(ShopTest, AtThirtyClaimsBothRewardsAreRefused) {
    // Thirty is the whole daily allowance, so the next claim of either kind is one too many.
    Record().dailyRewardData->ClaimedCountToday = 30;
    OpenShop(kDailyBox);
    EXPECT_EQ(h.TextOf(kClaimsLeft), "今日免费领取次数剩余 0 次");
    ASSERT_TRUE(h.Tap(kNormalClaim));
    EXPECT_TRUE(Tipped("今天已经达到最大次数，明天再来吧！"));
    EXPECT_FALSE(Clickable(kNormalClaim)) << "the button cools down all the same";
    ASSERT_TRUE(h.Tap(kSpecialClaim));
    // The special claim is refused only after its video and the second that follows, so the record
    // and the tips are read after that.
    h.RunFor(1.5f);
    EXPECT_EQ(Record().ballCoins, 1000);
    EXPECT_EQ(Record().dailyRewardData->ClaimedCountToday, 30);
    EXPECT_EQ(Record().dailyRewardData->specialClaimCount, 0);
    const auto tips = Tips();
    // One tip for each refused claim. The second waits in the queue behind the first, and Tips()
    // counts both.
    EXPECT_EQ(std::count(tips.begin(), tips.end(), "今天已经达到最大次数，明天再来吧！"), 2);
    EXPECT_FALSE(Tipped("成功领取奖励")) << "a refused claim is not reported as paid";
}

TEST_F(ShopTest, AVideoForAnotherPlacementChangesNothingInTheShop) {
    OpenShop();
    const std::vector<int32_t> offer = Offer();
    const std::string date = Record().ShopBallRefreshData->LastRefreshDate;
    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward, "b64a0c2001");
    // Longer than the second that a paid refresh or a special reward waits after its video, so a
    // wrong reaction would have reached the record by now.
    h.RunFor(1.5f);
    EXPECT_EQ(Offer(), offer);
    EXPECT_EQ(Record().ShopBallRefreshData->LastRefreshDate, date);
    EXPECT_EQ(Record().ballCoins, 1000);
    EXPECT_EQ(Record().dailyRewardData->ClaimedCountToday, 0);
}

}  // namespace
