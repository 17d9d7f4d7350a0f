// The guide module on a bare canvas: steps advance only by name, the last step closes the
// panel once, the hole's size and the click filter, and the finished state.
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/09_Guide/GuideConst.h"
#include "Frame/02_Manager/09_Guide/GuideCutout.h"
#include "Frame/02_Manager/09_Guide/GuideManager.h"
#include "Frame/02_Manager/09_Guide/GuidePanel.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPhase.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VeskStudio::Frame::_02_Manager;
namespace ui = engine::ui;

namespace {

// Runs a two-step guide over one button and checks its order of steps, its hole and its click
// filter. The prefab builders read the button from this pointer, so SetUp must fill it before a
// panel is opened. Opening builds the mask with its cutouts and steps; naming the current step
// then moves the guide on, and naming the last one hides the panel and raises the finish event.
ui::RectTransform* g_target = nullptr;

/// A mask over the canvas with two steps around one 200 x 100 button.
void BuildGuide(engine::GameObject& go, bool passFirst) {
    go.ReplaceTransform<ui::RectTransform>()->Stretch();
    auto* mask = go.AddComponent<ui::Image>();
    auto* rect = go.AddComponent<RectGuideCutout>();
    auto* circle = go.AddComponent<CircleGuideCutout>();
    auto* cutout = go.AddComponent<GuideCutout>();
    cutout->rectGuidMat =
        std::make_shared<engine::Material>(engine::BuiltinShaders::UiRectHoleMask());
    cutout->circleGuidMat =
        std::make_shared<engine::Material>(engine::BuiltinShaders::UiCircleHoleMask());
    cutout->rectGuideCutout = rect;
    cutout->circleGuideCutout = circle;
    cutout->mask = mask;
    go.AddComponent<GuidePanel>();
    const char* names[] = {"first", "second"};
    for (int i = 0; i < 2; ++i) {
        auto* step = ui::RectTransform::Create(names[i], go.transform())
                         ->gameObject()
                         ->AddComponent<GuideStep>();
        step->stepName = names[i];
        step->target = g_target;
        step->guideCutoutType = i == 0 ? GuideCutoutType::Circle : GuideCutoutType::Rect;
        step->canPassClick = i == 0 ? passFirst : true;
    }
    ui::RectTransform::Create("note", go.transform());  // not a step
}

struct GuideTest : ::testing::Test {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    EventManager* bus = root->AddComponent<EventManager>();
    UIManager* uiManager = root->AddComponent<UIManager>();
    GuideManager* guides = root->AddComponent<GuideManager>();
    ui::RectTransform* canvas = ui::RectTransform::Create("Canvas");
    // Both templates have the same name and differ in whether the first step lets clicks through.
    // The tests show and hide them by address, not by name.
    engine::Prefab passing{"UI_Guide", [](engine::GameObject& go) { BuildGuide(go, true); }};
    engine::Prefab blocking{"UI_Guide", [](engine::GameObject& go) { BuildGuide(go, false); }};
    int finished = 0;

    void SetUp() override {
        canvas->gameObject()->AddComponent<ui::Canvas>();
        canvas->gameObject()->AddComponent<ui::CanvasScaler>();
        uiManager->_canvas = canvas->gameObject();
        uiManager->layer05 = ui::RectTransform::Create("layer05", canvas)->Stretch().gameObject();
        g_target = ui::RectTransform::Create("button", canvas);
        g_target->Place({0.5f, 0.5f}, {100.0f, -200.0f}, {200.0f, 100.0f});
        bus->Init();
        uiManager->Init();
        guides->Init();
        bus->AddListener(GuideConst::OnFinishGuide,
                         engine::Delegate<void(engine::GameObject*)>(
                             [this](engine::GameObject*) { ++finished; }));
    }
    GuidePanel* Open(const engine::Prefab& prefab) {
        engine::GameObject* go = uiManager->ShowPanel(&prefab, PanelDisplayLayer::layer05, false);
        h.RunFrames(2);
        return go->GetComponent<GuidePanel>();
    }
    bool MaskTakes(glm::vec2 screen) {
        ui::Graphic* hit = ui::UiPhase::Current()->RaycastGraphic(screen);
        return hit && hit->gameObject()->GetComponent<GuidePanel>();
    }
};

TEST_F(GuideTest, StepsAdvanceOnlyByTheCurrentNameAndTheLastClosesThePanelOnce) {
    GuidePanel* guide = Open(passing);
    ASSERT_EQ(guide->guideSteps.size(), 2u);
    EXPECT_EQ(guide->currentStepNum, 0);
    // A name that belongs to a later step is ignored: the index stays at 0 and the first step
    // stays active.
    guide->ExcuteNextStep("second");
    EXPECT_EQ(guide->currentStepNum, 0);
    EXPECT_TRUE(guide->guideSteps[0]->gameObject()->activeSelf());
    guide->ExcuteNextStep("first");
    EXPECT_EQ(guide->currentStepNum, 1);
    EXPECT_FALSE(guide->guideSteps[0]->gameObject()->activeSelf());
    guide->ExcuteNextStep("second");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(uiManager->IsPanelShowed(&passing));
}

TEST_F(GuideTest, TheRoundHoleReachesTheCornersAndTheSquareOneIsTheTargetsSize) {
    GuidePanel* guide = Open(passing);
    GuideCutout& cutout = *guide->guideCutout;
    EXPECT_NEAR(cutout.circleGuideCutout->r, std::sqrt(100.0f * 100.0f + 50.0f * 50.0f),
                0.01f);  // 111.8
    const glm::vec4 centre = cutout.circleGuidMat->GetVector("_Center");
    EXPECT_NEAR(centre.x, 100.0f, 0.01f);
    EXPECT_NEAR(centre.y, -200.0f, 0.01f);
    EXPECT_NEAR(cutout.circleGuidMat->GetFloat("_Slider"), 111.80f, 0.01f);
    guide->ExcuteNextStep("first");
    EXPECT_EQ(cutout.mask->material, cutout.rectGuidMat);
    EXPECT_NEAR(cutout.rectGuidMat->GetFloat("_SliderX"), 100.0f, 0.01f);
    EXPECT_NEAR(cutout.rectGuidMat->GetFloat("_SliderY"), 50.0f, 0.01f);
}

TEST_F(GuideTest, PressesReachTheTargetThroughTheHoleOnlyWhereTheStepAllows) {
    Open(passing);
    const glm::vec2 inside = g_target->ScreenRect().center();
    EXPECT_FALSE(MaskTakes(inside));
    EXPECT_TRUE(MaskTakes(inside + glm::vec2(0.0f, 300.0f)));
    // The first guide has to go before the second opens, or its mask would still lie over the same
    // canvas.
    uiManager->HidePanel(&passing);
    Open(blocking);
    // The point is inside the hole as before, but with canPassClick false the mask takes the press
    // there too.
    EXPECT_TRUE(MaskTakes(inside));
}

TEST_F(GuideTest, AGuideNeverRecordedIsNotFinishedAndARecordedOneIs) {
    // A panel without a record reads as unfinished, the same as one recorded with 0.
    EXPECT_FALSE(guides->IsPanelGuideFinish("UI_ShopPanel"));
    guides->SetPanelGuideFinishStatus("UI_ShopPanel", 1);
    EXPECT_TRUE(guides->IsPanelGuideFinish("UI_ShopPanel"));
    guides->SetPanelGuideFinishStatus("UI_ShopPanel", 0);
    EXPECT_FALSE(guides->IsPanelGuideFinish("UI_ShopPanel"));
}

}  // namespace
