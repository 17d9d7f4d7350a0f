#pragma once
// The menu booted on a calendar clock the test moves, with the ad stand-in paying at once,
// and the shop's paths: open it as a player does, read its texts, tap its buttons, skip
// minutes of play in tenth-of-a-second frames, see which tips were shown.

#include "MenuPanelsFixture.h"

#include "content/boot/SdkSettings.h"

#include "Frame/02_Manager/07_UI/UITips.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Scripts/DailyRewardData.h"
#include "Scripts/UI/UI_ShopBallItem.h"
#include "Scripts/UI/UI_ShopPanel.h"
#include "content/panels/BoosterRow.h"
#include "content/panels/PanelPaths.h"
#include "content/panels/ShopBallItem.h"
#include "content/panels/ShopPanel.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace panels = content::panels;

namespace shop_flow {

using namespace menu_flow;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::TimerManager;

namespace shop = panels::shop;
inline const std::string kShop = content::panels::kShopPanel;
inline const std::string kBody = panels::Path(kShop, shop::kScrollView, shop::kContent);
inline const std::string kPacks = panels::Path(kBody, shop::kPacks);
inline const std::string kItems = panels::Path(kPacks, shop::kShopBallItemParent);
inline const std::string kRefreshBtn = panels::Path(kPacks, shop::kRefreshBtn);
inline const std::string kRefreshText = panels::Path(kPacks, shop::kNextRefreshTimeText);
inline const std::string kFlipCardBtn = panels::Path(kPacks, shop::kFlipCardBtn);
inline const std::string kDailyCard = panels::Path(kBody, shop::kDaily);
inline const std::string kNormalReward = panels::Path(kDailyCard, shop::kNormalReward);
inline const std::string kSpecialReward = panels::Path(kDailyCard, shop::kSpecialReward);
inline const std::string kNormalClaim = panels::Path(kNormalReward, shop::kClaimBtn);
inline const std::string kSpecialClaim = panels::Path(kSpecialReward, shop::kClaimBtn);
inline const std::string kNormalAmount = panels::Path(kNormalReward, shop::kAmount);
inline const std::string kSpecialAmount = panels::Path(kSpecialReward, shop::kAmount);
inline const std::string kClaimsLeft = panels::Path(kDailyCard, shop::kDailyRewardCountLeftText);
inline const std::string kShopCoins = panels::Path(kShop, shop::kCoinBar, shop::kBallCoinNumText);
inline const std::string kShopBtn = panels::Path(kMain, panels::main::kSpBtn);
inline const std::string kDailyBox = panels::Path(kMain, panels::main::kDailyBar);
inline const std::string kBackBtn = panels::Path(kShop, shop::kBackBtn);
/// The first pack on offer's buy button, and the first booster row's.
inline const std::string kFirstPackBuyBtn =
    panels::Path(kItems, panels::kShopBallItemName, panels::shop_ball_item::kBuyBtn);
inline const std::string kFirstBoosterRow =
    panels::Path(kBody, shop::kBoosters, shop::kAccContainer, panels::kBoosterName);
inline const std::string kFirstBoosterBuyBtn =
    panels::Path(kFirstBoosterRow, panels::booster_row::kAddBtn);

/// A moment with a fixed weekday and no daylight-saving edge near it.
inline engine::DateTime Noon() {
    return *engine::DateTime::FromCivil({2026, 12, 18, 12, 0, 0}, engine::DateTimeKind::Utc);
}

struct ShopTest : MenuPanelsTest {
    engine::ManualClockSource calendar{Noon()};
    engine::ScopedClockSource useCalendar{calendar};

    void SetUp() override {
        content::WriteInstantAdSettings(h.dataDir());  // the ad network pays at once
        MenuPanelsTest::SetUp();
        EventManager::Instance->EventTrigger(SDKConst::OnTapTapSDKInit);
        h.RunFrames(2);
    }

    UI_ShopPanel* Shop() {
        engine::GameObject* go = h.Find(kShop);
        return go ? go->GetComponent<UI_ShopPanel>() : nullptr;
    }
    void OpenShop(const std::string& from = kShopBtn) {
        ASSERT_TRUE(h.Tap(from));
        h.RunFrames(4);  // the offer is drawn a frame apart
        ASSERT_NE(Shop(), nullptr);
    }
    void CloseShop() {
        ASSERT_TRUE(h.Tap(kBackBtn));
        h.RunFrames(1);
        ASSERT_EQ(Shop(), nullptr);
    }
    std::vector<UI_ShopBallItem*> Items() {
        std::vector<UI_ShopBallItem*> out;
        engine::Transform* parent = h.Find(kItems)->transform();
        for (int i = 0; i < parent->childCount(); ++i)
            out.push_back(parent->GetChild(i)->gameObject()->GetComponent<UI_ShopBallItem>());
        return out;
    }
    std::vector<int32_t>& Offer() { return Record().ShopBallRefreshData->lastShopBallRefreshID; }
    int32_t Stock(int32_t kind) {
        for (const auto& ball : Record().BallDatas)
            if (ball->id == kind) return ball->currentNum;
        return 0;
    }
    bool Clickable(const std::string& path) {
        return h.Find(path)->GetComponent<engine::ui::Button>()->interactable;
    }
    /// Every tip on screen or waiting to show.
    std::vector<std::string> Tips() {
        auto* tips = UIManager::Instance->UITips.Get();
        std::vector<std::string> out{h.TextOf(panels::kTipsText)};
        for (auto queue = tips->TipQueue; !queue.empty(); queue.pop()) out.push_back(queue.front());
        return out;
    }
    bool Tipped(const std::string& text) {
        const auto tips = Tips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }
    /// Menu time in long frames (ten seconds each unless told; a frame may count that long
    /// here only), so a cool-down runs out or an animation plays without thousands of frames.
    void Skip(float seconds, float frame = 10.0f) { h.RunInLongFrames(seconds, frame); }
};

}  // namespace shop_flow
