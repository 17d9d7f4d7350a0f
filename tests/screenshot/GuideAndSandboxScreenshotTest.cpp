// The first-start guide over the main panel and over the first board, and the sandbox in
// the middle of a wave, drawn for people to look at (test-output/*.png) and checked at a
// few known places: dark under the mask, clear in its hole.

#include "PngPixels.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "content/Content.h"
#include "content/panels/PanelPaths.h"
#include "sandbox/SandboxScene.h"

#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using screenshot::LoadPng;
using screenshot::PngPixels;

engine::testing::HarnessOptions WithGl() {
    engine::testing::HarnessOptions options;
    options.renderWithGl = true;
    return options;
}

int Brightness(const PngPixels& px, int x, int y) {
    const auto c = px.At(x, y);
    return (c.r + c.g + c.b) / 3;
}

struct GuideAndSandboxScreenshot : testing::Test {
    engine::testing::Harness h{WithGl()};

    PngPixels Capture(const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::path(BEADMERGE_TEST_OUTPUT) / (name + ".png");
        EXPECT_TRUE(h.Screenshot(file));
        return LoadPng(file);
    }
    glm::vec2 Centre(const std::string& path) {
        return dynamic_cast<engine::ui::RectTransform*>(h.Find(path)->transform())
            ->ScreenRect()
            .center();
    }
};

TEST_F(GuideAndSandboxScreenshot, TheGuideDimsTheMenuAndTheBoardButItsHoles) {
    first_start::PassPrivacyAndLogin();  // the privacy and login panels come before the guide
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    first_start::PassNewUserGift();
    h.RunFor(1.0f);
    ASSERT_NE(h.Find(content::panels::kMainPanelGuide), nullptr);
    PngPixels menu = Capture("guide-main-panel");
    if (menu.w == 0) GTEST_SKIP() << "no GL on this machine";
    const glm::vec2 start =
        Centre(content::panels::kMainPanel + "/" + content::panels::main::kStartGameBtn);
    // Screen y grows upwards; the picture's rows grow downwards.
    EXPECT_GT(menu.At(static_cast<int>(start.x), 1920 - static_cast<int>(start.y)).r, 180)
        << "the start button is lit";
    EXPECT_LT(Brightness(menu, 540, 1920 - 1500), 110) << "the panel above it is dimmed";

    ASSERT_TRUE(h.Tap(content::panels::kMainPanel + "/" + content::panels::main::kStartGameBtn));
    ASSERT_TRUE(
        h.RunUntil([&] { return h.Find(content::panels::kInGamePanelGuide) != nullptr; }, 3.0f));
    h.RunFor(1.0f);
    PngPixels board = Capture("guide-first-board");
    const glm::vec2 drop = Centre(content::panels::Path(content::panels::kInGamePanelGuide,
                                                        UI_FirstStartGuide::kDropBeadStep,
                                                        content::panels::guide::kDropArea));
    EXPECT_GT(Brightness(board, static_cast<int>(drop.x) - 300, 1920 - static_cast<int>(drop.y)),
              Brightness(board, 540, 1920 - 300) + 40)
        << "the drop band is clearer than the masked board below";
}

TEST_F(GuideAndSandboxScreenshot, TheSandboxMidWave) {
    sandbox::RegisterSandboxScene(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(sandbox::kSandboxScene));
    h.RunFor(4.2f);  // the sword is ready, the first enemies have come
    ASSERT_TRUE(h.Tap(sandbox::kSkillBtn));
    h.input().Press({380.0f, 420.0f});
    h.RunFrames(2);
    h.input().MoveTo({300.0f, 500.0f});
    h.RunFrames(6);
    PngPixels px = Capture("sandbox-mid-wave");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(px.At(540, 960).b, px.At(540, 960).r) << "the hero, blue, in the middle";
    h.input().Release();
}

}  // namespace
