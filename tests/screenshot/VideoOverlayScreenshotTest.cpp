// The stand-in's rewarded video, drawn offscreen over a game-coloured screen: mid-video
// with its countdown, and at the end with the close button and the reward line.

#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "content/Content.h"
#include "content/boot/SdkSettings.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "content/panels/PanelPaths.h"
#include "sdk/taku/AdNetwork.h"
#include "sdk/taku/VideoOverlay.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

using namespace screenshot;

namespace {

// Half the 1080 x 1920 reference in each direction, so the aspect ratio is the same.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr uint32_t kGameClear = 0xF4EDE4;  // the board's warm background, to be covered
constexpr uint32_t kBackdrop = 0x0D0F21;
constexpr uint32_t kCard = 0x21264C;

// Starts a rewarded video of the given length. The settings go in before Init, and the placement
// is registered before it is shown, under the same id. With no load delay, two frames are run for
// the load before the show call.
void ShowVideo(ScreenshotScene& scene, float seconds) {
    taku::AdNetwork::Configure({.loadDelaySeconds = 0.0f, .videoSeconds = seconds});
    taku::AdNetwork::Init("screenshot-app", "screenshot-key");
    taku::AdNetwork::AddAutoLoadRewardedVideoPlacements({"b64a0c2001"});
    scene.harness().RunFrames(2);
    taku::AdNetwork::ShowAutoLoadRewardedVideo("b64a0c2001");
}

TEST(VideoOverlayScreenshot, MidVideoCoversTheGameWithCardAndCountdown) {
    ScreenshotScene scene(kWidth, kHeight);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(10.0f, Color(kGameClear));
    ShowVideo(scene, 15.0f);
    scene.harness().RunFor(4.6f);
    scene.Capture("video_overlay_playing");
    EXPECT_LE(Distance(scene.At(6, kHeight / 2), FromHex(kBackdrop)), 6) << "the game is covered";
    EXPECT_LE(Distance(scene.At(kWidth / 2, 260), FromHex(kCard)), 8) << "the video card";
    EXPECT_GT(scene.DistinctColors(), 50) << "title, countdown and shapes are drawn";
    EXPECT_FALSE(scene.harness().IsVisible(content::panels::sdk_screens::kVideoCloseBtn));
    EXPECT_EQ(scene.harness().TextOf(content::panels::sdk_screens::kVideoCountdown), "11 秒");
}

TEST(VideoOverlayScreenshot, TheEndShowsTheCloseButtonAndTheRewardLine) {
    ScreenshotScene scene(kWidth, kHeight);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(10.0f, Color(kGameClear));
    ShowVideo(scene, 1.0f);
    scene.harness().RunFor(1.5f);
    scene.Capture("video_overlay_done");
    EXPECT_TRUE(scene.harness().IsVisible(content::panels::sdk_screens::kVideoCloseBtn));
    EXPECT_TRUE(scene.harness().IsVisible(content::panels::sdk_screens::kVideoDone));
    // The close button is a light disc near the top right corner.
    EXPECT_GT(scene.At(kWidth - 30 - 24, 40 + 4).r, 200);
}

TEST(VideoOverlayScreenshot, OverTheBootedMenuNothingOfTheGameShows) {
    using namespace VeskStudio::Frame::_02_Manager;
    ScreenshotScene scene(kWidth, kHeight);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    engine::testing::Harness& h = scene.harness();
    ASSERT_TRUE(first_start::BootReturningPlayer(h));
    h.RunFor(1.0f);
    taku::AdNetwork::Configure({.loadDelaySeconds = 0.0f, .videoSeconds = 15.0f});
    // A returning player's ad network started at boot; its first video needs its load.
    ASSERT_TRUE(h.RunUntil(
        [] { return taku::AdNetwork::IsAutoLoadRewardedVideoReady("b64a0c4001"); }, 3.0f));
    SDKManager::Instance->GetSDK<IAdSDK>()->ShowRewardedVideoAd(std::string("b64a0c4001"));
    h.RunFor(2.0f);
    scene.Capture("video_overlay_over_menu");
    for (int y : {8, kHeight / 2, kHeight - 8})
        EXPECT_LE(Distance(scene.At(6, y), FromHex(kBackdrop)), 6) << "row " << y;
    EXPECT_LE(Distance(scene.At(kWidth / 2, 260), FromHex(kCard)), 8);
}

}  // namespace
