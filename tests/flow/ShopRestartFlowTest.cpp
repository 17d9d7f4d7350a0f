// The shop across restarts on one data directory: the offer, the refresh date and the
// reward cool-downs are where the player left them, with the time away taken off.

#include "ShopFixture.h"

#include "Frame/03_System/01_Save/SaveManager.h"

#include <unistd.h>

namespace {

using namespace shop_flow;
using VeskStudio::Frame::_03_System::_01_Save::SaveManager;

/// One start of the game on `dir`, at the calendar's time, quit at the end.
struct Session {
    // Destroyed after the destructor's body has run, so the quit request and the save reset both
    // happen while this engine still exists.
    engine::testing::Harness h;
    explicit Session(const std::filesystem::path& dir)
        : h([&] {
              engine::testing::HarnessOptions options;
              options.dataDir = dir;
              return options;
          }()) {
        // Both sessions live in one process, so the static save state is reset before the boot and
        // the player comes from `dir`.
        SaveManager::Reset();
        EXPECT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
    }
    ~Session() {
        h.engine().RequestQuit();
        SaveManager::Reset();
    }
    PlayerData& Record() { return *GameDataManager::Instance->PlayerData(); }
    void OpenShopAtDailyRewards() {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(h.Tap(kDailyBox));
        h.RunFrames(4);
    }
    bool Clickable(const std::string& path) {
        // The path must name an existing object with a Button, as neither lookup is checked for
        // null.
        return h.Find(path)->GetComponent<engine::ui::Button>()->interactable;
    }
};

TEST(ShopRestart, TheOfferTheRefreshDateAndTheCoolDownsSurviveARestart) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("beadmerge-shop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::ManualClockSource calendar{Noon()};
    // Declared outside both sessions, so the calendar keeps its time while no game is running.
    engine::ScopedClockSource useCalendar{calendar};
    std::vector<int32_t> offer;
    {
        Session s(dir);
        s.OpenShopAtDailyRewards();
        ASSERT_TRUE(s.h.Tap(kNormalClaim));
        offer = s.Record().ShopBallRefreshData->lastShopBallRefreshID;
        // Three entries make the later comparisons meaningful; two empty offers would also be
        // equal.
        ASSERT_EQ(offer.size(), 3u);
    }
    // The first session has ended by now. Of the 300 s cool-down 200 s remain, and of the four
    // hours to the refresh 14400 - 100 = 14300 s, which is 03:58:20.
    calendar.Advance(engine::TimeSpan::FromSeconds(100));
    {
        Session s(dir);
        EXPECT_EQ(s.Record().ShopBallRefreshData->lastShopBallRefreshID, offer);
        EXPECT_EQ(s.Record().ballCoins, 1100);
        s.OpenShopAtDailyRewards();
        EXPECT_FALSE(s.Clickable(kNormalClaim)) << "still cooling down";
        EXPECT_TRUE(s.Clickable(kSpecialClaim));
        EXPECT_NEAR(TimerManager::Instance->GetRemainingTime("Shop_NormalReward"), 200.0f, 1.5f);
        EXPECT_EQ(s.h.TextOf(kRefreshText), "下一次刷新: 03:58:20");
    }
    // With the first 100 s this makes 4 h 100 s away, past both the cool-down and the refresh
    // date.
    calendar.Advance(engine::TimeSpan::FromHours(4));
    {
        Session s(dir);
        s.OpenShopAtDailyRewards();
        EXPECT_TRUE(s.Clickable(kNormalClaim)) << "the cool-down ran out while the game was closed";
        EXPECT_EQ(s.h.TextOf(kNormalClaim), "立即领取");
        EXPECT_EQ(s.h.TextOf(kRefreshText), "可刷新");
        EXPECT_EQ(s.Record().ShopBallRefreshData->lastShopBallRefreshID, offer)
            << "a due refresh waits for the player";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
