// The first-start screens rendered offscreen: the privacy notice over the login panel, the
// publisher's account prompt, the settings panel and the review page. The PNGs are for
// people to look at; the checks make sure each screen covers the one beneath.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/10_SDK/TapTap/MTapSDK.h"
#include "PngPixels.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "sdk/taptap/TapSdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
        UI_FirstStartGuide::MarkAllFinished();  // the tutorial has its own screenshots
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

/// Pixels of a screen rectangle (y up) close to the notice's link colour #C8414F, and
/// whether one row of it is that colour nearly end to end (an underline).
struct LinkInk {
    int pixels = 0;
    bool underlined = false;
};
LinkInk LinkInkIn(const PngPixels& px, const engine::ui::Rect& r) {
    auto isLink = [](glm::ivec4 c) {
        return std::abs(c.r - 0xC8) + std::abs(c.g - 0x41) + std::abs(c.b - 0x4F) < 60;
    };
    LinkInk out;
    for (int y = static_cast<int>(px.h - r.max.y); y < static_cast<int>(px.h - r.min.y); ++y) {
        int row = 0;
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
            row += isLink(px.At(x, y)) ? 1 : 0;
        out.pixels += row;
        out.underlined = out.underlined || row > 0.8f * r.width();
    }
    return out;
}

TEST_F(PlatformPanelsScreenshot, ThePrivacyNoticeOverTheLoginPanel) {
    PngPixels px = Capture("first-start-privacy");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_EQ(px.w, 1080);
    EXPECT_TRUE(h.IsVisible(panels::kPrivacyAgreeBtn));
    // The two documents' names look like links: in the link colour and underlined; the
    // words beside them are plain ink.
    auto* notice = h.Find(panels::kPrivacyNoticeText)->GetComponent<engine::ui::Text>();
    for (int link : {0, 1}) {
        const engine::ui::Rect r = notice->LinkScreenRects(link).at(0);
        const LinkInk ink = LinkInkIn(px, r);
        EXPECT_GT(ink.pixels, 200) << notice->LinkId(link);
        EXPECT_TRUE(ink.underlined) << notice->LinkId(link);
    }
    const engine::ui::Rect first = notice->LinkScreenRects(0).at(0);
    const engine::ui::Rect before{{first.min.x - 150, first.min.y},
                                  {first.min.x - 10, first.max.y}};
    EXPECT_EQ(LinkInkIn(px, before).pixels, 0) << "the plain words before the link";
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
    ASSERT_TRUE(h.Tap(panels::Path(panels::kMainPanel, panels::main::kSettingBtn)));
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
