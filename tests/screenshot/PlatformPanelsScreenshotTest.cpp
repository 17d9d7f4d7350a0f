// The first-start screens rendered offscreen: the privacy notice over the login panel, the
// publisher's account prompt, the settings panel and the review page. The PNGs are for
// people to look at; the checks make sure each screen covers the one beneath.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/10_SDK/TapTap/MTapSDK.h"
#include "PngPixels.h"
#include "engine/testing/Harness.h"
#include "sdk/taptap/TapSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace panels = content::panels;
using screenshot::LoadPng;
using screenshot::PngPixels;

struct PlatformPanelsScreenshot : testing::Test {
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions options;
        options.renderWithGl = true;
        return options;
    }()};

    void SetUp() override {
        content::RegisterScenes(h.engine().scenes());
        ASSERT_TRUE(h.LoadScene(content::kBootScene));
        h.RunFor(0.5f);
    }
    PngPixels Capture(const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::path(BEADMERGE_TEST_OUTPUT) / (name + ".png");
        EXPECT_TRUE(h.Screenshot(file));
        return LoadPng(file);
    }
    void LogIn() {
        ASSERT_TRUE(h.Tap(panels::kPrivacyAgreeBtn));
        ASSERT_TRUE(h.Tap(panels::kLoginPanelBtn));
        ASSERT_TRUE(h.RunUntil([] { return taptap::TapSdk::Prompt() != nullptr; }, 1.0f));
    }
};

TEST_F(PlatformPanelsScreenshot, ThePrivacyNoticeOverTheLoginPanel) {
    PngPixels px = Capture("first-start-privacy");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_EQ(px.w, 1080);
    EXPECT_TRUE(h.IsVisible(panels::kPrivacyAgreeBtn));
}

TEST_F(PlatformPanelsScreenshot, TheAccountPrompt) {
    LogIn();
    h.RunFrames(2);
    PngPixels px = Capture("first-start-account-prompt");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_TRUE(h.IsVisible(panels::kAccountPromptLoginBtn));
}

TEST_F(PlatformPanelsScreenshot, TheSettingsPanelAfterALogin) {
    LogIn();
    ASSERT_TRUE(h.Tap(panels::kAccountPromptLoginBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(panels::kLoginPanel) == nullptr; }, 2.0f));
    ASSERT_TRUE(h.Tap(panels::kMainPanel + "/settingBtn"));
    h.RunFor(0.3f);
    PngPixels px = Capture("settings-panel");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_TRUE(h.IsVisible(panels::kSettingPanel));
}

TEST_F(PlatformPanelsScreenshot, TheReviewPage) {
    ASSERT_TRUE(h.Tap(panels::kPrivacyAgreeBtn));
    using VeskStudio::Frame::_02_Manager::SDKManager;
    using VeskStudio::Frame::_02_Manager::_10_SDK::Core::Interface::IPlatformReview;
    SDKManager::Instance->GetSDK<IPlatformReview>()->StartReview();
    h.RunFrames(2);
    PngPixels px = Capture("review-overlay");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_NE(taptap::TapSdk::Review(), nullptr);
}

}  // namespace
