#include "content/panels/GuidePanels.h"
#include "content/panels/PanelPaths.h"

#include "content/game/GamePrefabs.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/09_Guide/GuideCutout.h"
#include "Frame/02_Manager/09_Guide/GuideFocusHand.h"
#include "Frame/02_Manager/09_Guide/GuidePanel.h"
#include "Frame/02_Manager/09_Guide/GuideStep.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;
using namespace VeskStudio::Frame::_02_Manager;
using style::Box;

const glm::vec4 kMaskColor = style::Rgb(0x2A1418, 0.72f);

/// The mask over the whole screen, its hole calculators and the panel that runs the steps.
void BuildMask(engine::GameObject& go) {
    auto* rect = go.ReplaceTransform<ui::RectTransform>();
    rect->Stretch();
    auto* mask = go.AddComponent<ui::Image>();
    mask->color = kMaskColor;
    auto* rectCalc = go.AddComponent<RectGuideCutout>();
    auto* circleCalc = go.AddComponent<CircleGuideCutout>();
    auto* cutout = go.AddComponent<GuideCutout>();
    cutout->rectGuidMat =
        std::make_shared<engine::Material>(engine::BuiltinShaders::UiRectHoleMask());
    cutout->circleGuidMat =
        std::make_shared<engine::Material>(engine::BuiltinShaders::UiCircleHoleMask());
    cutout->rectGuideCutout = rectCalc;
    cutout->circleGuideCutout = circleCalc;
    cutout->mask = mask;
    go.AddComponent<GuidePanel>();
}

/// A step object filling the panel; its explanation card grows into view.
GuideStep* Step(engine::Transform* panel, const std::string& name, GuideCutoutType shape,
                bool passClick) {
    ui::RectTransform* rect = ui::RectTransform::Create(name, panel);
    rect->Stretch();
    auto* step = rect->gameObject()->AddComponent<GuideStep>();
    step->stepName = name;
    step->guideCutoutType = shape;
    step->canPassClick = passClick;
    // Shown by the panel when its turn comes, so its card grows in then.
    rect->gameObject()->SetActive(false);
    return step;
}

ui::Image* Card(GuideStep& step, const Box& box, const char* text) {
    ui::Image* card = style::Panel(step.transform(), panels::guide::kCard, box);
    card->transform()->SetLocalScale(glm::vec3(0.6f));
    style::Body(card->transform(), "text", text,
                {{0.5f, 0.5f}, {0, 0}, {box.size.x - 60.0f, box.size.y - 40.0f}});
    step.childPanel = card->gameObject();
    step.NeedchildPanelScaleAnimation = true;
    return card;
}

/// A rose dot that pulses beside what the step points at.
void FocusHand(engine::Transform* parent, const Box& box) {
    ui::Image* hand = style::Panel(parent, "focusHand", box, style::Surface::Inset);
    hand->color = style::kRose;
    // Half the width makes the square box a dot.
    hand->cornerRadius = box.size.x * 0.5f;
    hand->raycastTarget = false;
    hand->gameObject()->AddComponent<GuideFocusHand>();
    // Shrinks to 0.7 in half a second and swings back, so one pulse takes a second; -1 repeats it
    // without end.
    engine::Tween::Scale(hand->transform(), 0.7f, 0.5f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

// No pointer to the button is kept, so its name is the only link to the guide's code and has to
// stay the shared constant.
void SkipButton(engine::Transform* panel) {
    style::SecondaryButton(panel, UI_FirstStartGuide::kSkipBtn.c_str(), "跳过引导",
                           {{0.0f, 1.0f}, {40.0f, -60.0f}, {260.0f, 100.0f}});
}

void BuildMainPanelGuide(engine::GameObject& go) {
    BuildMask(go);
    // The start button's place on the main panel: bottom centre, 330 up, 560 x 170.
    // A hole of the button's own shape: a round one would uncover its neighbours, which the
    // mask still takes presses from.
    GuideStep* start =
        Step(go.transform(), UI_FirstStartGuide::kStartGameStep, GuideCutoutType::Rect, true);
    Card(*start, {{0.5f, 0.0f}, {0.0f, 860.0f}, {820.0f, 170.0f}},
         "欢迎来到珠光宝气！\n点击「开始游戏」开始第一局");
    FocusHand(start->transform(), {{0.5f, 0.0f}, {330.0f, 370.0f}, {70.0f, 70.0f}});
    SkipButton(go.transform());
}

void BuildInGamePanelGuide(engine::GameObject& go) {
    BuildMask(go);
    // The band below the spawn height where a finger takes and aims the bead.
    GuideStep* drop =
        Step(go.transform(), UI_FirstStartGuide::kDropBeadStep, GuideCutoutType::Rect, true);
    ui::RectTransform* dropArea = style::Area(drop->transform(), panels::guide::kDropArea,
                                              {{0.5f, 0.5f}, {0.0f, 560.0f}, {1000.0f, 300.0f}});
    drop->target = dropArea;
    Card(*drop, {{0.5f, 0.5f}, {0.0f, 200.0f}, {860.0f, 200.0f}},
         "按住这里左右拖动瞄准，\n松手让珠子落下");
    FocusHand(drop->transform(), {{0.5f, 0.5f}, {0.0f, 560.0f}, {70.0f, 70.0f}});

    // The container's lower half, where beads meet; taps anywhere but the button wait.
    GuideStep* merge =
        Step(go.transform(), UI_FirstStartGuide::kMergeStep, GuideCutoutType::Rect, false);
    merge->target = style::Area(merge->transform(), panels::guide::kMergeArea,
                                {{0.5f, 0.5f}, {0.0f, -380.0f}, {1000.0f, 700.0f}});
    ui::Image* card = Card(*merge, {{0.5f, 0.5f}, {0.0f, 260.0f}, {860.0f, 420.0f}}, "");
    style::Body(card->transform(), "text", "两颗相同的珠子相碰，\n会合成更高级的一颗！",
                {{0.5f, 1.0f}, {0, -30}, {800, 130}});
    const int kinds[] = {1, 1, 2};
    const char* signs[] = {"+", "="};
    for (int i = 0; i < 3; ++i) {
        ui::RectTransform* bead = style::Area(card->transform(), "bead",
                                              {{0.5f, 0.5f}, {(i - 1) * 200.0f, 0.0f}, {110, 110}});
        auto* image = bead->gameObject()->AddComponent<ui::Image>();
        image->SetSprite(GameArt().beads[static_cast<size_t>(kinds[i] - 1)]);
        image->raycastTarget = false;
        if (i < 2)
            style::Title(card->transform(), "sign", signs[i],
                         {{0.5f, 0.5f}, {(i - 0.5f) * 200.0f, 0.0f}, {80, 90}});
    }
    style::PrimaryButton(card->transform(), UI_FirstStartGuide::kNextBtn.c_str(), "知道了",
                         {{0.5f, 0.0f}, {0.0f, 30.0f}, {360.0f, 120.0f}});
    SkipButton(go.transform());
}

}  // namespace

const engine::Prefab& MainPanelGuidePrefab() {
    static const engine::Prefab prefab{panels::kMainPanelGuideName, BuildMainPanelGuide};
    return prefab;
}

const engine::Prefab& InGamePanelGuidePrefab() {
    static const engine::Prefab prefab{panels::kInGamePanelGuideName, BuildInGamePanelGuide};
    return prefab;
}

}  // namespace content
