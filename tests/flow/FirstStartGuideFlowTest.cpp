// The first-start guide as a player meets it: a fresh start shows the mask over the main
// panel with a hole of the start button's shape; the first board shows the drop area, then
// the merge idea; each guide is stored as finished and never shows again; skipping works.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/09_Guide/GuideCutout.h"
#include "Frame/02_Manager/09_Guide/GuideManager.h"
#include "Frame/02_Manager/09_Guide/GuidePanel.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPhase.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using namespace VeskStudio::Frame::_02_Manager;
namespace panels = content::panels;

const std::string kStart = panels::kMainPanel + "/" + panels::main::kStartGameBtn;
const std::string kMainGuide = panels::kMainPanelGuide;
const std::string kGameGuide = panels::kInGamePanelGuide;

struct FirstStartGuideFlowTest : testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("guide-flow-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Past the privacy and login panels, which come before the guide.
    static void Boot(engine::testing::Harness& h) {
        first_start::PassPrivacyAndLogin();
        content::RegisterScenes(h.engine().scenes());
        ASSERT_TRUE(h.LoadScene(content::kBootScene));
        first_start::PassNewUserGift();  // the gift's own tests open it over the guide
        h.RunFor(0.5f);
    }
    static GuidePanel* Guide(engine::testing::Harness& h, const std::string& path) {
        engine::GameObject* go = h.Find(path);
        return go ? go->GetComponent<GuidePanel>() : nullptr;
    }
    static std::string StepOf(engine::testing::Harness& h, const std::string& path) {
        GuidePanel* guide = Guide(h, path);
        return guide && guide->CurrentStep() ? guide->CurrentStep()->stepName : "";
    }
    static glm::vec2 Centre(engine::testing::Harness& h, const std::string& path) {
        return dynamic_cast<engine::ui::RectTransform*>(h.Find(path)->transform())
            ->ScreenRect()
            .center();
    }
    /// Whether a press at `screen` lands on the guide's mask (and so goes no further).
    static bool Swallowed(engine::testing::Harness& h, const std::string& guide, glm::vec2 screen) {
        engine::ui::Graphic* hit = engine::ui::UiPhase::Current()->RaycastGraphic(screen);
        return hit && hit->gameObject() == h.Find(guide);
    }
    static engine::ui::RectTransform* CanvasRect(engine::testing::Harness& h) {
        auto* canvas = h.Find(panels::kGameRoot + std::string("/") + panels::kCanvas);
        return dynamic_cast<engine::ui::RectTransform*>(canvas->transform());
    }
    /// Whether the mask's hole, as its material describes it, uncovers `screen`.
    static bool InHole(engine::testing::Harness& h, const GuideCutout& cutout, glm::vec2 screen) {
        glm::vec2 p;
        CanvasRect(h)->ScreenPointToLocal(screen, p);
        const engine::Material& m = *cutout.mask->material;
        const glm::vec4 c = m.GetVector("_Center");
        const glm::vec2 d = glm::abs(p - glm::vec2(c.x, c.y));
        if (&m == cutout.circleGuidMat.get()) return glm::length(d) < m.GetFloat("_Slider") - 1.0f;
        const float r = m.GetFloat("_Radius");
        const glm::vec2 q = d - glm::vec2(m.GetFloat("_SliderX"), m.GetFloat("_SliderY")) + r;
        // A pixel inside the edge, where the mask has faded out.
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r < -1.0f;
    }
    static void StartGame(engine::testing::Harness& h) {
        ASSERT_TRUE(h.Tap(kStart));
        ASSERT_TRUE(h.RunUntil([&] { return h.Find(panels::kInGamePanel) != nullptr; }, 3.0f));
        h.RunFrames(3);
    }
    /// A press in the drop band, a drag sideways and a release, as a player aims a bead.
    static void DropBead(engine::testing::Harness& h) {
        const glm::vec2 from = Centre(h, panels::Path(kGameGuide, UI_FirstStartGuide::kDropBeadStep,
                                                      panels::guide::kDropArea));
        h.input().Drag(from, from + glm::vec2(120.0f, 0.0f), 6);
        h.RunFrames(10);
    }
};

TEST_F(FirstStartGuideFlowTest, TheFirstStartIsGuidedOnceThroughTheMainPanelAndTheFirstBoard) {
    {
        engine::testing::HarnessOptions options;
        options.dataDir = dir;
        engine::testing::Harness h(options);
        Boot(h);
        ASSERT_EQ(StepOf(h, kMainGuide), UI_FirstStartGuide::kStartGameStep);
        auto* cutout = h.Find(kMainGuide)->GetComponent<GuideCutout>();
        auto* start = dynamic_cast<engine::ui::RectTransform*>(h.Find(kStart)->transform());
        // The hole is the start button's own rounded rectangle.
        EXPECT_EQ(cutout->target.Get(), start);
        EXPECT_EQ(cutout->mask->material, cutout->rectGuidMat);
        const glm::vec2 size = start->rect().size();
        EXPECT_NEAR(cutout->rectGuidMat->GetFloat("_SliderX"), size.x / 2, 0.5f);
        EXPECT_NEAR(cutout->rectGuidMat->GetFloat("_SliderY"), size.y / 2, 0.5f);
        const float corner = h.Find(kStart)->GetComponent<engine::ui::Image>()->cornerRadius;
        EXPECT_GT(corner, 0.0f);
        EXPECT_NEAR(cutout->rectGuidMat->GetFloat("_Radius"), corner, 0.5f);
        const glm::vec4 centre = cutout->rectGuidMat->GetVector("_Center");
        glm::vec2 startInCanvas;
        CanvasRect(h)->ScreenPointToLocal(Centre(h, kStart), startInCanvas);
        EXPECT_NEAR(centre.x, startInCanvas.x, 0.5f);
        EXPECT_NEAR(centre.y, startInCanvas.y, 0.5f);
        // Only what answers looks live: every point the hole uncovers passes to the button.
        int uncovered = 0;
        for (float x = 0.0f; x < 1080.0f; x += 12.0f)
            for (float y = 0.0f; y < 1920.0f; y += 12.0f)
                if (InHole(h, *cutout, {x, y})) {
                    ++uncovered;
                    EXPECT_FALSE(Swallowed(h, kMainGuide, {x, y})) << x << ", " << y;
                }
        EXPECT_GT(uncovered, 300) << "the hole shows the whole button";
        // Outside the hole the mask takes the press; inside, the button gets it.
        EXPECT_TRUE(Swallowed(h, kMainGuide, {540.0f, 1400.0f}));
        EXPECT_FALSE(Swallowed(h, kMainGuide, Centre(h, kStart)));

        StartGame(h);
        EXPECT_EQ(h.Find(kMainGuide), nullptr);
        EXPECT_TRUE(GuideManager::Instance->IsPanelGuideFinish(UI_FirstStartGuide::kMainPanelKey));
        ASSERT_EQ(StepOf(h, kGameGuide), UI_FirstStartGuide::kDropBeadStep);
        auto* boardCutout = h.Find(kGameGuide)->GetComponent<GuideCutout>();
        EXPECT_EQ(boardCutout->mask->material, boardCutout->rectGuidMat);
        EXPECT_NEAR(boardCutout->rectGuideCutout->width, 1000.0f, 0.5f);
        EXPECT_TRUE(Swallowed(h, kGameGuide, {540.0f, 300.0f}));  // the boosters wait

        DropBead(h);
        ASSERT_EQ(StepOf(h, kGameGuide), UI_FirstStartGuide::kMergeStep);
        // This step lets nothing through its hole: the player reads, then taps the button.
        const glm::vec2 inHole = Centre(
            h, panels::Path(kGameGuide, UI_FirstStartGuide::kMergeStep, panels::guide::kMergeArea));
        EXPECT_TRUE(Swallowed(h, kGameGuide, inHole));
        EXPECT_FALSE(
            GuideManager::Instance->IsPanelGuideFinish(UI_FirstStartGuide::kInGamePanelKey));
        h.RunFor(0.7f);  // the card grows in
        ASSERT_TRUE(h.Tap(panels::Path(kGameGuide, UI_FirstStartGuide::kMergeStep,
                                       panels::guide::kCard, UI_FirstStartGuide::kNextBtn)));
        h.RunFrames(2);
        EXPECT_EQ(h.Find(kGameGuide), nullptr);
        EXPECT_TRUE(
            GuideManager::Instance->IsPanelGuideFinish(UI_FirstStartGuide::kInGamePanelKey));
    }
    // Started again on the same data: no guide on the menu or on the board. The board left
    // open above would be offered for resuming; this is about a new game.
    std::filesystem::remove(dir / "boardSnapshot.json");
    engine::testing::HarnessOptions options;
    options.dataDir = dir;
    engine::testing::Harness again(options);
    Boot(again);
    EXPECT_EQ(again.Find(kMainGuide), nullptr);
    StartGame(again);
    EXPECT_EQ(again.Find(kGameGuide), nullptr);
}

TEST_F(FirstStartGuideFlowTest, SkippingTheGuideEndsItForGood) {
    engine::testing::Harness h;
    Boot(h);
    ASSERT_NE(h.Find(kMainGuide), nullptr);
    ASSERT_TRUE(h.Tap(kMainGuide + "/" + UI_FirstStartGuide::kSkipBtn));
    h.RunFrames(2);
    EXPECT_EQ(h.Find(kMainGuide), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(UI_FirstStartGuide::kMainPanelKey), 1);
    EXPECT_EQ(engine::Prefs::GetInt(UI_FirstStartGuide::kInGamePanelKey), 1);
    StartGame(h);
    EXPECT_EQ(h.Find(kGameGuide), nullptr);
}

TEST_F(FirstStartGuideFlowTest, TheNewUserGiftComesOverTheGuideWhichReturnsOnceItIsClosed) {
    engine::testing::Harness h;
    first_start::PassPrivacyAndLogin();
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(panels::kNewUserGiftPanel) != nullptr; }, 2.0f));
    h.RunFor(2.0f);  // it pops in
    EXPECT_EQ(h.Find(kMainGuide), nullptr) << "a panel over the menu takes its guide down";
    ASSERT_TRUE(h.Tap(panels::gift::kCloseBtn));
    ASSERT_EQ(h.Find(panels::kNewUserGiftPanel), nullptr);
    h.RunFrames(2);
    EXPECT_EQ(StepOf(h, kMainGuide), UI_FirstStartGuide::kStartGameStep);
}

}  // namespace
