// The ad wrapper over the local ad network: not ready before initialisation, initialised on
// "OnTapTapSDKInit", one reward event per watched video, nothing for an early close or a
// destroyed wrapper.

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/10_SDK/Taku/MTakuSDK.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/taku/AdNetwork.h"
#include "sdk/taku/VideoOverlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using namespace VeskStudio::Frame::_02_Manager;
using VeskStudio::Frame::_01_Base::GameConst;

namespace {

const std::string kOverlay =
    std::string(taku::AdNetwork::kRootName) + "/" + taku::VideoOverlay::kName;
const std::string kOverlayCloseBtn = kOverlay + "/" + taku::VideoOverlay::kCloseBtn;
const std::string kBooster = "b64a0c1001";
const std::string kDouble = "b64a0c2001";

// Members are built in the order written: the harness has to exist before the game objects, and
// root before the components placed on it.
struct MTakuSDKTest : testing::Test {
    SDKConfigSo config;  // outlives the engine, whose teardown destroys the wrapper
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    EventManager* bus = root->AddComponent<EventManager>();
    UIManager* ui = root->AddComponent<UIManager>();
    SDKManager* manager = root->AddComponent<SDKManager>();
    engine::GameObject* sdkRoot = engine::GameObject::Create("SDKRoot", root->transform());
    MTakuSDK* taku = nullptr;
    engine::ui::Text* tipText = nullptr;
    std::vector<std::string> rewards;
    std::vector<std::thread::id> rewardThreads;

    // Builds by hand the small part of the UI that tips need, and keeps the label so tests can
    // read the text shown. The two placements are the ones the wrapper should register.
    void SetUp() override {
        config.TakuAdPlacementDict = {{"booster_acc001", kBooster}, {"result_double", kDouble}};
        auto* canvas = engine::ui::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::ui::Canvas>();
        auto* tips = engine::ui::RectTransform::Create("UITips", canvas);
        auto* label = engine::ui::RectTransform::Create("infoText", tips);
        tipText = label->gameObject()->AddComponent<engine::ui::Text>();
        ui->_canvas = canvas->gameObject();
        ui->UITips = tips->gameObject()->AddComponent<UITips>();
        ui->UITips->infoText = tipText;
        // The waits in the tests follow from these numbers: 0.6 seconds is enough for a load, and
        // 3.1 for a whole video.
        taku::AdNetwork::Configure({.loadDelaySeconds = 0.5f, .videoSeconds = 3.0f});
    }

    /// Boots the manager with the wrapper under the SDK root, as the game root would.
    void Boot() {
        // The application id, key and configuration are filled in before manager->Init() and
        // before the wrapper's first frame, because a notice accepted earlier makes the wrapper
        // initialise without any further call.
        taku =
            engine::GameObject::Create("MTakuSDK", sdkRoot->transform())->AddComponent<MTakuSDK>();
        taku->appId = "test-app";
        taku->appKey = "test-key-secret";
        manager->sdkRoot = sdkRoot->transform();
        manager->sdkConfigFile = &config;
        bus->Init();
        ui->Init();
        manager->Init();
        bus->AddListener(SDKConst::OnRewardVedioReward,
                         engine::Delegate<void(std::string)>([this](std::string id) {
                             rewards.push_back(id);
                             // The thread is kept with each reward so that a test can prove
                             // delivery on the main thread.
                             rewardThreads.push_back(std::this_thread::get_id());
                         }));
        h.RunFrames(1);  // the wrapper subscribes on its first frame
    }
    // Reaches the wrapper only after Boot, whose last frame lets it subscribe.
    void AcceptPrivacy() { bus->EventTrigger(SDKConst::OnTapTapSDKInit); }
    size_t QueuedTips() const { return ui->UITips->TipQueue.size(); }
};

// The first tip is on screen and no longer in the queue, so two presses leave a queue of one. The
// 5 seconds are ten load delays, yet nothing initialises without the privacy event.
TEST_F(MTakuSDKTest, PressesBeforeInitialisationQueueTheTipEachTimeAndShowNothing) {
    Boot();
    taku->ShowRewardedVideoAd(kBooster);
    taku->ShowRewardedVideoAd(kBooster);
    EXPECT_EQ(tipText->text(), MTakuSDK::kNotReadyTip);
    EXPECT_EQ(QueuedTips(), 1u) << "the second tip waits behind the first";
    h.RunFor(5.0f);
    EXPECT_FALSE(taku::AdNetwork::IsInitialised());
    EXPECT_EQ(taku::AdNetwork::Overlay(), nullptr);
    EXPECT_TRUE(rewards.empty());
}

// The network is initialised and past its load delay here, so the missing identifier is the only
// reason left for "not ready".
TEST_F(MTakuSDKTest, AnAbsentIdentifierCountsAsNotReady) {
    Boot();
    AcceptPrivacy();
    h.RunFor(1.0f);
    EXPECT_FALSE(taku->IsAdReady(std::nullopt));
    taku->ShowRewardedVideoAd(std::nullopt);
    EXPECT_EQ(tipText->text(), MTakuSDK::kNotReadyTip);
    EXPECT_EQ(taku::AdNetwork::Overlay(), nullptr);
}

// Nobody asks for a video before the check, so both configured placements must have started
// loading on their own. An identifier outside the configuration stays not ready.
TEST_F(MTakuSDKTest, AcceptingThePrivacyNoticeInitialisesAndRegistersEveryPlacement) {
    Boot();
    AcceptPrivacy();
    EXPECT_TRUE(taku::AdNetwork::IsInitialised());
    EXPECT_FALSE(taku->IsAdReady(kBooster)) << "a video needs its load delay";
    h.RunFor(0.6f);
    EXPECT_TRUE(taku->IsAdReady(kBooster));
    EXPECT_TRUE(taku->IsAdReady(kDouble));
    EXPECT_FALSE(taku->IsAdReady(std::string("b64a0c9999")));
}

TEST_F(MTakuSDKTest, APrivacyNoticeAcceptedInAnEarlierRunInitialisesAtStart) {
    // Must be stored before Boot, as the setting is read during start-up. No privacy event is sent
    // in this test.
    engine::Prefs::SetString(GameConst::CheckPrivacyPopup, GameConst::PrivacyPopupPass);
    Boot();
    EXPECT_TRUE(taku::AdNetwork::IsInitialised());
    h.RunFor(0.6f);
    EXPECT_TRUE(taku->IsAdReady(kDouble));
}

TEST_F(MTakuSDKTest, AWatchedVideoPaysOnceOnTheMainThreadAndTheNextOneLoads) {
    Boot();
    AcceptPrivacy();
    h.RunFor(0.6f);
    taku->ShowRewardedVideoAd(kDouble);
    h.RunFrames(1);
    EXPECT_TRUE(h.IsVisible(kOverlay));
    EXPECT_FALSE(h.IsVisible(kOverlayCloseBtn)) << "no close before the end";
    EXPECT_FALSE(taku->IsAdReady(kDouble));
    h.RunFor(3.1f);
    EXPECT_TRUE(rewards.empty()) << "the game behind the video hears of it when it is back";
    EXPECT_TRUE(h.engine().applicationPaused());
    ASSERT_TRUE(h.IsVisible(kOverlayCloseBtn));
    ASSERT_TRUE(h.Tap(kOverlayCloseBtn));
    h.RunFrames(2);
    EXPECT_EQ(taku::AdNetwork::Overlay(), nullptr);
    EXPECT_FALSE(h.engine().applicationPaused());
    EXPECT_THAT(rewards, testing::ElementsAre(kDouble));
    EXPECT_THAT(rewardThreads, testing::ElementsAre(std::this_thread::get_id()));
    h.RunFor(1.0f);
    EXPECT_THAT(rewards, testing::ElementsAre(kDouble)) << "exactly one reward per video";
    EXPECT_TRUE(taku->IsAdReady(kDouble)) << "auto-load brings the next video";
}

TEST_F(MTakuSDKTest, ClosingBeforeTheEndPaysNothing) {
    Boot();
    AcceptPrivacy();
    h.RunFor(0.6f);
    taku->ShowRewardedVideoAd(kBooster);
    h.RunFor(1.0f);
    EXPECT_FALSE(h.IsVisible(kOverlayCloseBtn));
    h.Tap(kOverlayCloseBtn);  // where it will be: nothing there yet
    EXPECT_NE(taku::AdNetwork::Overlay(), nullptr);
    taku::AdNetwork::CloseVideo();  // the back gesture
    h.RunFor(4.0f);
    EXPECT_EQ(taku::AdNetwork::Overlay(), nullptr);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(MTakuSDKTest, AVideoThatLeavesTheScreenAnyWayGivesTheGameItsTimeBack) {
    Boot();
    AcceptPrivacy();
    h.RunFor(0.6f);
    taku->ShowRewardedVideoAd(kBooster);
    h.RunFrames(2);
    ASSERT_TRUE(h.engine().applicationPaused());
    engine::DestroyImmediate(h.Find(kOverlay));
    h.RunFrames(2);
    EXPECT_FALSE(h.engine().applicationPaused());
    EXPECT_TRUE(rewards.empty()) << "not watched to the end";

    h.RunFor(0.6f);
    taku->ShowRewardedVideoAd(kBooster);
    h.RunFrames(2);
    ASSERT_TRUE(h.engine().applicationPaused());
    engine::DestroyImmediate(h.Find(taku::AdNetwork::kRootName));
    h.RunFrames(1);
    EXPECT_FALSE(h.engine().applicationPaused());
}

// Destruction has to take the wrapper off the bus; otherwise the event would still reach it and
// initialise the network.
TEST_F(MTakuSDKTest, ADestroyedWrapperNoLongerInitialisesOnTheEvent) {
    Boot();
    engine::DestroyImmediate(taku->gameObject());
    AcceptPrivacy();
    EXPECT_FALSE(taku::AdNetwork::IsInitialised());
}

TEST_F(MTakuSDKTest, ADestroyedWrapperRaisesNoReward) {
    Boot();
    AcceptPrivacy();
    h.RunFor(0.6f);
    taku->ShowRewardedVideoAd(kBooster);
    h.RunFrames(1);
    engine::DestroyImmediate(taku->gameObject());
    // Long enough for the 3-second video to end and for a new one to load, so both checks below
    // would notice a wrapper that was still at work.
    h.RunFor(4.0f);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(taku::AdNetwork::IsAutoLoadRewardedVideoReady(kBooster))
        << "its placements were taken off auto-load";
}

// Both debug switches are on before the privacy event, so the initialisation that uses the key
// runs with full logging. The remaining steps take in a load, a show and the end of a video.
TEST_F(MTakuSDKTest, TheApplicationKeyIsNeverLogged) {
    taku::AdNetwork::SetDebugLog(true);
    Boot();
    taku->isDebug = true;
    AcceptPrivacy();
    h.RunFor(0.6f);
    taku->ShowRewardedVideoAd(kBooster);
    h.RunFor(3.5f);
    EXPECT_FALSE(h.log().Contains("test-key-secret"));
}

// The name becomes the last part of the test's name, so it may hold only characters that are valid
// there.
struct FillCase {
    const char* name;
    taku::StandInSettings settings;
};

class AdNetworkFillTest : public MTakuSDKTest, public testing::WithParamInterface<FillCase> {};

// SetUp has already configured a normal network, so the case's settings replace it, and do so
// before Boot can start a load. At 0.25 seconds an attempt there is room for about eight in 2
// seconds; more than two shows that a failure does not end the retries.
TEST_P(AdNetworkFillTest, WithoutFillNothingBecomesReadyAndAShowOnlyTips) {
    taku::AdNetwork::Configure(GetParam().settings);
    int failures = 0;
    taku::AdNetwork::Events().onLoadFailed.Add([&failures](const std::string&) { ++failures; });
    Boot();
    AcceptPrivacy();
    h.RunFor(2.0f);
    EXPECT_FALSE(taku->IsAdReady(kBooster));
    EXPECT_GT(failures, 2) << "auto-load keeps trying";
    taku->ShowRewardedVideoAd(kBooster);
    EXPECT_EQ(tipText->text(), MTakuSDK::kNotReadyTip);
    EXPECT_EQ(taku::AdNetwork::Overlay(), nullptr);
}

// Two routes to the same outcome: every load fails outright, or the fill rate is zero.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdNetworkFillTest,
    testing::Values(FillCase{"AlwaysFail", {.loadDelaySeconds = 0.25f, .alwaysFail = true}},
                    FillCase{"NoFill", {.loadDelaySeconds = 0.25f, .fillRate = 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// One frame is enough for a load here. Three more must bring the reward and remove the overlay,
// with no tap on a close button.
TEST_F(MTakuSDKTest, InstantSettingsPayWithinAFewFramesAndCloseByThemselves) {
    taku::AdNetwork::Configure(taku::StandInSettings::Instant());
    Boot();
    AcceptPrivacy();
    h.RunFrames(1);
    ASSERT_TRUE(taku->IsAdReady(kBooster));
    taku->ShowRewardedVideoAd(kBooster);
    h.RunFrames(3);
    EXPECT_THAT(rewards, testing::ElementsAre(kBooster));
    EXPECT_EQ(taku::AdNetwork::Overlay(), nullptr);
}

}  // namespace
