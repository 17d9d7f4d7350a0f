// Through the in-game panel as a player uses it: a booster that has run out paid for with a
// rewarded video, the quit confirmation and its way back to the menu, and the shop's
// booster row buying with coins.

#include "content/Content.h"
#include "content/boot/SdkSettings.h"
#include "content/game/GamePrefabs.h"
#include "content/game/GameScene.h"
#include "content/panels/BoosterRow.h"
#include "content/panels/PanelPaths.h"
#include "content/ui/TipsPrefab.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/Ball.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/So/BoosterConfigSo.h"
#include "Scripts/UI/UI_Booster.h"
#include "Scripts/UI/UI_InGamePanel.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/taku/AdNetwork.h"
#include "tests/FirstStart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

namespace panels = content::panels;

namespace {

using namespace VeskStudio::Frame::_02_Manager;
using engine::ui::Button;

const std::string kPanel = content::panels::kInGamePanel;
const std::string kMainPanel = content::panels::kMainPanel;
const std::string kStrip = panels::Path(kPanel, panels::in_game::kBottomArea);
const std::string kTip = panels::kTipsText;
const std::string kOverlay = panels::sdk_screens::kVideoOverlay;

// One request to perform a booster, as seen on the event bus.
struct Request {
    std::string event;
    // Game time, on the same clock as rewards, so the two can be subtracted.
    float time;
    // True for a press paid from stock, false for one paid by a video, which must work with a
    // count of zero.
    bool checkBoosterData;
};

class InGameFlowTest : public testing::Test {
  protected:
    engine::testing::Harness h;
    std::shared_ptr<PlayerData> record;
    std::vector<Request> requests;
    std::vector<float> rewards;

    void SetUp() override {
        // Written before the boot so that the ad network finds the settings when it starts.
        content::WriteInstantAdSettings(h.dataDir());
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        // This is the live record, not a snapshot: tests write stock and coins through it and read
        // the game's changes back from it.
        record = GameDataManager::Instance->GetPlayerData();
        // The loop runs over pointers to the ProjectConst strings. Each listener copies its
        // pointer, so the name stays valid after the loop variable is gone.
        for (const std::string* name :
             {&ProjectConst::OnAcc001BtnClicked, &ProjectConst::OnAcc002BtnClicked,
              &ProjectConst::OnAcc003BtnClicked})
            EventManager::Instance->AddListener(
                *name, engine::Delegate<void(Button*, bool)>([this, name](Button*, bool check) {
                    requests.push_back({*name, engine::Time::time(), check});
                }));
        EventManager::Instance->AddListener(
            SDKConst::OnRewardVedioReward, engine::Delegate<void(std::string)>([this](std::string) {
                rewards.push_back(engine::Time::time());
            }));
    }

    void StartGame() {
        ASSERT_TRUE(h.Tap(panels::Path(kMainPanel, panels::main::kStartGameBtn)));
        ASSERT_TRUE(h.RunUntil([&] { return h.Find(kPanel) != nullptr; }, 2.0f));
        h.RunFrames(2);
    }
    UI_InGamePanel* Panel() { return h.Find(kPanel)->GetComponent<UI_InGamePanel>(); }
    Ball* PlaceBead(BallType kind, float x) {
        Ball* ball = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(kind));
        ball->transform()->SetParent(h.Find(content::board::kBallsPath)->transform());
        ball->MoveTo({x, content::BoardLayout::kFloorTop + 1.0f, 0.0f});
        ball->EnablePhysics();
        ball->rb->SetVelocity(glm::vec3(0.0f));
        return ball;
    }
    std::string SavedRecord() {
        std::ifstream in(h.dataDir() / "saveData/0/PlayerData", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void TapWorld(glm::vec3 p) {
        glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(p);
        h.input().Tap({s.x, s.y});
        h.RunFrames(2);
    }
};

TEST_F(InGameFlowTest, AnEmptyBoosterPaidByAVideoIsUsedOneSecondAfterThePayoutAndLeavesZero) {
    StartGame();
    Ball* bead = PlaceBead(BallType::KONGQUESHI, 1.0f);
    h.RunFor(0.6f);
    ASSERT_TRUE(h.IsVisible(
        panels::Path(kStrip, BoosterIds::Rows()[1].buttonName, panels::in_game::kAdBadge)));
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
    ASSERT_TRUE(h.RunUntil([&] { return !requests.empty(); }, 3.0f));
    ASSERT_EQ(rewards.size(), 1u) << "the video paid once";
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].event, ProjectConst::OnAcc002BtnClicked);
    EXPECT_FALSE(requests[0].checkBoosterData);
    EXPECT_NEAR(requests[0].time - rewards[0], 1.0f, h.frameTime() + 1e-3f);
    EXPECT_TRUE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)))
        << "performed without stock";

    TapWorld(bead->transform()->position());
    EXPECT_FALSE(bead->gameObject()->activeInHierarchy());
    EXPECT_EQ(record->booster002, 0) << "a paid use leaves the count at 0";
    EXPECT_TRUE(h.IsVisible(
        panels::Path(kStrip, BoosterIds::Rows()[1].buttonName, panels::in_game::kAdBadge)));
}

TEST_F(InGameFlowTest, AVideoPausesTheBoardAndTheBoosterItBuysIsUsedOnTheRunningBoard) {
    taku::AdNetwork::Configure({.loadDelaySeconds = 0.0f, .videoSeconds = 15.0f});
    StartGame();
    h.RunFor(0.3f);  // the next videos load
    std::vector<bool> pausedAtPayout;
    engine::Delegate<void(std::string)> onReward = [&](std::string) {
        pausedAtPayout.push_back(h.engine().applicationPaused());
    };
    EventManager::Instance->AddListener(SDKConst::OnRewardVedioReward, onReward);
    Ball* bead = PlaceBead(BallType::KONGQUESHI, 1.0f);
    bead->MoveTo({1.0f, content::BoardLayout::kFloorTop + 9.0f, 0.0f});  // falling

    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
    ASSERT_TRUE(h.IsVisible(kOverlay));
    h.RunFrames(1);  // the pause arrives with the next frame
    const float gameTime = engine::Time::time();
    const glm::vec3 at = bead->transform()->position();
    const std::string countdown = h.TextOf(panels::sdk_screens::kVideoCountdown);
    h.RunFor(5.0f);
    EXPECT_EQ(engine::Time::time(), gameTime) << "game time stands still under the video";
    EXPECT_EQ(bead->transform()->position(), at) << "the board does not move";
    EXPECT_NE(h.TextOf(panels::sdk_screens::kVideoCountdown), countdown) << "the video counts down";
    h.RunFor(13.0f);  // past the end; the player reads the end card before closing
    ASSERT_TRUE(h.IsVisible(panels::sdk_screens::kVideoCloseBtn));
    EXPECT_EQ(engine::Time::time(), gameTime);
    EXPECT_TRUE(rewards.empty() && requests.empty()) << "nothing happens behind the video";
    EXPECT_FALSE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)));

    ASSERT_TRUE(h.Tap(panels::sdk_screens::kVideoCloseBtn));
    ASSERT_TRUE(h.RunUntil([&] { return !requests.empty(); }, 2.0f));
    EventManager::Instance->RemoveListener(SDKConst::OnRewardVedioReward, onReward);
    EXPECT_EQ(h.Find(kOverlay), nullptr);
    EXPECT_EQ(pausedAtPayout, std::vector<bool>{false}) << "paid once, to the running game";
    EXPECT_NEAR(requests[0].time - rewards[0], 1.0f, h.frameTime() + 1e-3f);
    EXPECT_LT(bead->transform()->position().y, at.y) << "the board runs again";
    EXPECT_TRUE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)))
        << "armed on the running board";
    TapWorld(bead->transform()->position());
    EXPECT_FALSE(bead->gameObject()->activeInHierarchy()) << "the paid booster is used";
    ASSERT_NE(engine::AudioDevice::Current(), nullptr);
    EXPECT_GT(engine::AudioDevice::Current()->playingCount(), 0u) << "its pop is heard";
}

TEST_F(InGameFlowTest, APressFromStockAsksNoVideoAndAPayoutForAnotherPlacementDoesNothing) {
    record->booster003 = 1;
    StartGame();
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[2].buttonName)));
    h.RunFor(1.5f);
    EXPECT_TRUE(rewards.empty());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].checkBoosterData);
    EXPECT_EQ(record->booster003, 0);

    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward, "b64a0c2001");
    h.RunFor(1.5f);
    EXPECT_EQ(requests.size(), 1u) << "the double-score placement is not a booster's";
}

TEST_F(InGameFlowTest, TwoBoostersSharingAPlacementAreBothPerformedByOneVideo) {
    StartGame();
    UI_InGamePanel* panel = Panel();
    // Gives two buttons the same placement, so one payout matches both. The ids are held by
    // pointer, hence the dereference when the event is sent.
    panel->acc001PlacementId = panel->acc003PlacementId;
    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward,
                                                      *panel->acc003PlacementId);
    h.RunFor(1.2f);
    std::vector<std::string> events;
    for (const Request& r : requests) events.push_back(r.event);
    // Asks for exactly one request from each booster but leaves their order open, as both fall due
    // from the same payout.
    EXPECT_THAT(events, testing::UnorderedElementsAre(ProjectConst::OnAcc001BtnClicked,
                                                      ProjectConst::OnAcc003BtnClicked));
}

TEST_F(InGameFlowTest, APayoutLessThanASecondBeforeThePanelGoesPerformsNoBooster) {
    StartGame();
    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward,
                                                      *Panel()->acc001PlacementId);
    // Hides the panel halfway through the one-second delay. The second that follows runs to 1.5 s
    // after the payout, well past the moment the booster would have been performed.
    h.RunFor(0.5f);
    UIManager::Instance->HidePanel(UI_LogicalManager::Instance->GetInGamePanel());
    h.RunFor(1.0f);
    EXPECT_TRUE(requests.empty());
}

TEST_F(InGameFlowTest, QuittingAsksFirstThenGoesToTheMenuAndRecordsNothing) {
    record->booster002 = 1;
    StartGame();
    record->HighestScore = 90;
    record->lastPlayScore = 12;
    InGameRewardManager::Instance->InGameScore = 250;
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnInGameScoreUpdate, 250);
    std::vector<int32_t> overs;
    EventManager::Instance->AddListener(
        ProjectConst::OnGameOver,
        engine::Delegate<void(int32_t)>([&](int32_t s) { overs.push_back(s); }));

    ASSERT_TRUE(h.Tap(panels::Path(kPanel, panels::in_game::kBackBtn)));
    EXPECT_TRUE(h.IsVisible(panels::Path(kPanel, panels::in_game::kBackPopup,
                                         panels::in_game::kCard, panels::in_game::kTitle)));
    EXPECT_EQ(h.TextOf(panels::Path(kPanel, panels::in_game::kBackPopup, panels::in_game::kCard,
                                    panels::in_game::kTitle)),
              "确定要退出本局吗？");
    ASSERT_TRUE(h.Tap(panels::Path(kPanel, panels::in_game::kBackPopup, panels::in_game::kCard,
                                   panels::in_game::kNoBtn)));
    EXPECT_FALSE(h.IsVisible(panels::Path(kPanel, panels::in_game::kBackPopup)));
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kGame);

    // Acc002 armed when the player quits: its picking mode is called off first.
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
    ASSERT_TRUE(h.Find(content::board::kManagersPath)->GetComponent<BallManager>()->isUseAcc002);
    bool mainOpenAtUnuse = true;
    engine::Delegate<void()> onUnuse = [&] {
        mainOpenAtUnuse = h.Find(content::panels::kMainPanel) != nullptr;
    };
    EventManager::Instance->AddListener(ProjectConst::OnAcc002Unuse, onUnuse);
    ASSERT_TRUE(h.Tap(panels::Path(kPanel, panels::in_game::kBackBtn)));
    ASSERT_TRUE(h.Tap(panels::Path(kPanel, panels::in_game::kBackPopup, panels::in_game::kCard,
                                   panels::in_game::kYesBtn)));
    EventManager::Instance->RemoveListener(ProjectConst::OnAcc002Unuse, onUnuse);
    EXPECT_FALSE(mainOpenAtUnuse) << "\"OnAcc002Unuse\" comes before the main panel";
    engine::GameObject* shownAtOnce = h.Find(kMainPanel);
    EXPECT_NE(shownAtOnce, nullptr) << "shown at once";

    ASSERT_TRUE(
        h.RunUntil([&] { return h.engine().scenes().active().name() == SceneNames::kMenu; }, 3.0f));
    h.RunFrames(2);
    EXPECT_EQ(h.Find(kPanel), nullptr) << "the in-game panel is gone";
    EXPECT_EQ(h.Find(kMainPanel), shownAtOnce) << "the one instance, not opened again";
    EXPECT_TRUE(overs.empty());
    EXPECT_EQ(record->HighestScore, 90);
    EXPECT_EQ(record->lastPlayScore, 12);
    EXPECT_EQ(record->booster002, 1) << "the armed booster was not spent";
}

TEST_F(InGameFlowTest, WithoutAMainPanelConfirmingTheQuitOnlyClosesThePopup) {
    StartGame();
    const engine::Prefab* main = std::exchange(UI_LogicalManager::Instance->UI_MainPanel, nullptr);
    ASSERT_TRUE(h.Tap(panels::Path(kPanel, panels::in_game::kBackBtn)));
    ASSERT_TRUE(h.Tap(panels::Path(kPanel, panels::in_game::kBackPopup, panels::in_game::kCard,
                                   panels::in_game::kYesBtn)));
    h.RunFor(1.0f);
    EXPECT_FALSE(h.IsVisible(panels::Path(kPanel, panels::in_game::kBackPopup)));
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kGame);
    EXPECT_NE(h.Find(kPanel), nullptr);
    UI_LogicalManager::Instance->UI_MainPanel = main;
}

TEST_F(InGameFlowTest, TheShopRowBuysWithExactlyEnoughCoinsAndRefusesOneCoinShort) {
    engine::Delegate<void(std::string, int32_t)> shop = [](std::string id, int32_t price) {
        GameDataManager::Instance->SendBoosterToPlayer(id, price);
    };
    EventManager::Instance->AddListener(ProjectConst::OnBoosterAdd, shop);
    auto* row = engine::Instantiate<UI_Booster>(content::BoosterRowPrefab(),
                                                UIManager::Instance->layer02->transform());
    const BoosterConfigObject& offer =
        ConfigManager::Instance->BoosterConfig->boosterConfigObjects[0];
    row->SetUpUIBooster(offer.id, offer.boosterName, offer.desc, offer.price, offer.accSprite);
    h.RunFrames(2);
    const std::string path = panels::Path(panels::Layer(2), panels::kBoosterName);
    EXPECT_EQ(h.TextOf(panels::Path(path, panels::booster_row::kNameText)), "清屏小珠");
    EXPECT_EQ(h.TextOf(panels::Path(path, panels::booster_row::kDescText)),
              "一键消除场上所有小珠子");
    EXPECT_EQ(h.TextOf(panels::Path(path, panels::booster_row::kAddBtn)), "600");

    record->ballCoins = 600;
    record->booster001 = 0;
    ASSERT_TRUE(h.Tap(panels::Path(path, panels::booster_row::kAddBtn)));
    EXPECT_EQ(record->booster001, 1);
    EXPECT_EQ(record->ballCoins, 0);
    h.RunFor(0.3f);
    EXPECT_EQ(h.TextOf(kTip), "购买成功！");
    h.RunFor(content::kTipShowSeconds);

    record->ballCoins = 599;
    ASSERT_TRUE(h.Tap(panels::Path(path, panels::booster_row::kAddBtn)));
    EXPECT_EQ(record->booster001, 1);
    EXPECT_EQ(record->ballCoins, 599);
    h.RunFor(0.3f);
    EXPECT_EQ(h.TextOf(kTip), "资源不够，请获取资源后再购买！");
    EventManager::Instance->RemoveListener(ProjectConst::OnBoosterAdd, shop);
}

TEST_F(InGameFlowTest, AShopRowForAnIdThatIsNoBoosterBuysNothingAndShowsNoSuccess) {
    engine::Delegate<void(std::string, int32_t)> shop = [](std::string id, int32_t price) {
        GameDataManager::Instance->SendBoosterToPlayer(id, price);
    };
    EventManager::Instance->AddListener(ProjectConst::OnBoosterAdd, shop);
    auto* row = engine::Instantiate<UI_Booster>(content::BoosterRowPrefab(),
                                                UIManager::Instance->layer02->transform());
    row->SetUpUIBooster("booster004", "?", "?", 100, nullptr);
    h.RunFrames(2);
    record->ballCoins = 600;
    const std::string saved = SavedRecord();
    ASSERT_FALSE(saved.empty());
    record->HighestScore = 4321;  // unsaved: a save would write it

    ASSERT_TRUE(
        h.Tap(panels::Path(panels::Layer(2), panels::kBoosterName, panels::booster_row::kAddBtn)));
    h.RunFor(0.3f);
    EXPECT_EQ(record->ballCoins, 600);
    EXPECT_EQ(record->booster001 + record->booster002 + record->booster003, 0);
    EXPECT_EQ(SavedRecord(), saved) << "nothing changed, nothing saved";
    EXPECT_NE(h.TextOf(kTip), "购买成功！");
    EXPECT_TRUE(h.log().Contains("no booster with the id 'booster004'"));
    EventManager::Instance->RemoveListener(ProjectConst::OnBoosterAdd, shop);
}

}  // namespace
