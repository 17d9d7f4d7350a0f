#include "content/panels/MainPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/GemShaders.h"
#include "content/panels/UiMeshCamera.h"
#include "content/ui/Style.h"

#include "Scripts/UI/UI_FillSC.h"
#include "Scripts/UI/UI_MainPanel.h"
#include "Scripts/UI/UI_ResumeOffer.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;
namespace main = panels::main;
using style::Box;

// Authored values.
constexpr int32_t kFillAmountPerPress = 500;
constexpr const char* kDoubleResultPlacement = "result_double";
// Used twice: it becomes the panel's baseScale, and kBraceletScale divides by it. 620 / (10 * 120)
// is about 0.517, and 10 units * 0.517 * 120 comes back to 620 pixels, so both uses must keep the
// same value.
constexpr float kBaseScale = 120.0f;

// The ring's object space spans y -5 .. 5; at this scale it is about 600 pixels across.
constexpr float kBraceletScale = 600.0f / (10.0f * kBaseScale);
// Where the ring's centre hangs below the top of the screen, under the title.
constexpr float kRingY = -790.0f;
// Under the ring, top down: the name, the progress bar; from the bottom up: the dock, the
// centre button, and "继续上局" between the centre button and the bar.
constexpr float kNameY = -1110.0f;
constexpr float kBarY = -1205.0f;
constexpr float kCentreButtonY = 300.0f;
constexpr float kResumeButtonY = 520.0f;

/// A quick bump of the ring at each fill step; the idle state comes first so the
/// animator does not bump when the panel opens.
void AddBumpStates(engine::Animator& animator) {
    // This clip has no curves, so resting in it leaves the ring's scale alone.
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "Idle";
    idle->length = 0.1f;
    animator.AddState("Idle", idle);

    auto bump = std::make_shared<engine::AnimationClip>();
    bump->name = UI_MainPanel::kBumpState;
    bump->length = 0.28f;
    // Grows to 1.08 in the first 0.09 s and eases back to 1 at 0.28 s, which is also the clip's
    // length, so the bump ends at the scale it began with.
    bump->AddCurve("", engine::AnimatedProperty::LocalScale,
                   {{0.0f, glm::vec4(1.0f), engine::Ease::OutQuad},
                    {0.09f, glm::vec4(1.08f), engine::Ease::InOutSine},
                    {0.28f, glm::vec4(1.0f)}});
    animator.AddState(UI_MainPanel::kBumpState, bump);
}

void BuildTopBar(engine::Transform* root, UI_MainPanel& panel) {
    ui::Image* coins = style::Panel(root, main::kCoinBar, {{0.0f, 1.0f}, {40, -56}, {340, 104}},
                                    style::Surface::Hud);
    ui::Image* coin = style::Panel(coins->transform(), "coinIcon",
                                   {{0.0f, 0.5f}, {26, 0}, {60, 60}}, style::Surface::Inset);
    coin->color = style::kCoin;
    coin->cornerRadius = 30.0f;
    style::Caption(coin->transform(), "mark", "珠", {{0.5f, 0.5f}, {0, 0}, {60, 60}})->color =
        style::kOnAccent;
    ui::Text* balance = style::Title(coins->transform(), main::kBallCoinText, "0",
                                     {{0.0f, 0.5f}, {104, 0}, {220, 80}});
    balance->alignment = ui::TextAlignment::MiddleLeft;
    balance->fontSize = 54.0f;
    panel.ballCoinText = balance;

    ui::Image* daily = style::Panel(root, main::kDailyBar, {{1.0f, 1.0f}, {-40, -56}, {340, 104}},
                                    style::Surface::Hud);
    style::Caption(daily->transform(), "caption", "今日奖励", {{0.0f, 0.5f}, {30, 0}, {170, 60}})
        ->alignment = ui::TextAlignment::MiddleLeft;
    ui::Text* count = style::Title(daily->transform(), main::kDailyRewardCount,
                                   std::to_string(panel.dailyMaxRewardTimes),
                                   {{1.0f, 0.5f}, {-30, 0}, {120, 80}});
    count->alignment = ui::TextAlignment::MiddleRight;
    count->fontSize = 54.0f;
    panel.dailyRewardCount = count;
    // The box is the way to the shop's daily rewards.
    daily->raycastTarget = true;
    auto* dailyBtn = daily->gameObject()->AddComponent<ui::Button>();
    dailyBtn->targetGraphic = daily;
    dailyBtn->onClick.Add(engine::Bind(&panel, &UI_MainPanel::OnClickDailyRewardBtn));

    panel.newUserBtn = style::PrimaryButton(root, main::kNewUserBtn, "新人礼",
                                            {{1.0f, 1.0f}, {-40, -186}, {200, 92}});

    style::Label(root, "title", "珠光宝气", {{0.5f, 1.0f}, {0, -330}, {900, 150}},
                 style::TextRole::Display);
}

/// The 3D ring in the middle, drawn by the panel's own mesh camera.
void BuildBracelet(engine::Transform* root, UI_MainPanel& panel) {
    engine::GameObject* cameraObject = engine::GameObject::Create("UiMeshCamera", root);
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<UiMeshCamera>();

    ui::RectTransform* center = style::Area(root, "center", {{0.5f, 1.0f}, {0, kRingY}, {1, 1}});
    panel.center = center->gameObject();
    engine::GameObject* render = engine::GameObject::Create("scRender", center);
    auto* animator = render->AddComponent<engine::Animator>();
    AddBumpStates(*animator);
    panel.scRenderAnimator = animator;

    engine::GameObject* bracelet = engine::GameObject::Create("Bracelet", render->transform());
    bracelet->SetLayer(kUiMeshLayer);
    bracelet->transform()->SetLocalScale(glm::vec3(kBraceletScale));
    panel.scMeshFilter = bracelet->AddComponent<engine::MeshFilter>();
    auto material = std::make_shared<engine::Material>(content::GemShaders::Bracelet());
    material->SetFloat(UI_MainPanel::kFillAmount, -5.5f);
    panel.scMeshRenderer = bracelet->AddComponent<engine::MeshRenderer>(material);

    ui::Button* left = style::SecondaryButton(root, main::kLeftPreviewBtn, "‹",
                                              {{0.5f, 1.0f}, {-440, kRingY}, {96, 96}});
    left->onClick.Add(engine::Bind(&panel, &UI_MainPanel::OnClickLeftPreviewBtn));
    ui::Button* right = style::SecondaryButton(root, main::kRightPreviewBtn, "›",
                                               {{0.5f, 1.0f}, {440, kRingY}, {96, 96}});
    right->onClick.Add(engine::Bind(&panel, &UI_MainPanel::OnClickRightPreviewBtn));

    panel.scNameText =
        style::Title(root, main::kScNameText, "", {{0.5f, 1.0f}, {0, kNameY}, {800, 90}});

    ui::RectTransform* bar =
        style::Area(root, main::kFillbarObj, {{0.5f, 1.0f}, {0, kBarY}, {660, 64}});
    panel.fillbarObj = bar->gameObject();
    panel.fillImage = style::ProgressBar(bar, "fillImage", {{0.0f, 0.5f}, {0, 0}, {430, 40}}, 0.0f);
    // Room for "100.00%" on one line.
    ui::Text* percent =
        style::Body(bar, main::kFillText, "0.00%", {{1.0f, 0.5f}, {0, 0}, {210, 60}});
    percent->alignment = ui::TextAlignment::MiddleRight;
    percent->bold = true;
    percent->wrap = false;
    panel.fillText = percent;
}

void BuildCentreButtons(engine::Transform* root, UI_MainPanel& panel) {
    panel.startGameBtn = style::PrimaryButton(root, main::kStartGameBtn, "开始游戏",
                                              {{0.5f, 0.0f}, {0, kCentreButtonY}, {560, 170}});

    ui::RectTransform* fill =
        style::Area(root, main::kFillSCObj, {{0.5f, 0.0f}, {0, kCentreButtonY}, {900, 170}});
    panel.fillSCObj = fill->gameObject();
    ui::Button* press = style::PrimaryButton(fill, main::kFillBtn, "长按注入",
                                             {{0.5f, 0.5f}, {-130, 0}, {480, 170}});
    press->gameObject()->AddComponent<UI_FillSC>();
    ui::Image* score = style::Panel(fill, main::kScoreBox, {{0.5f, 0.5f}, {250, 0}, {260, 150}},
                                    style::Surface::Card);
    style::Caption(score->transform(), "caption", "可注入得分",
                   {{0.5f, 1.0f}, {0, -14}, {240, 44}});
    ui::Text* value =
        style::Title(score->transform(), main::kScoreText, "0", {{0.5f, 0.0f}, {0, 12}, {240, 84}});
    value->fontSize = 62.0f;
    value->color = style::kRose;
    panel.scoreText = value;
}

void BuildDock(engine::Transform* root, UI_MainPanel& panel) {
    struct Entry {
        const char* name;
        const char* label;
        engine::Ref<ui::Button> UI_MainPanel::*field;
    };
    const Entry entries[] = {{main::kPcBtn, "图鉴", &UI_MainPanel::pcBtn},
                             {main::kGfBtn, "工坊", &UI_MainPanel::gfBtn},
                             {main::kSpBtn, "商店", &UI_MainPanel::spBtn},
                             {main::kSettingBtn, "设置", &UI_MainPanel::settingBtn}};
    float x = -375.0f;
    for (const Entry& e : entries) {
        panel.*e.field =
            style::SecondaryButton(root, e.name, e.label, {{0.5f, 0.0f}, {x, 110}, {210, 120}});
        x += 250.0f;
    }
}

/// "继续上局" above the centre button, and the question a new game asks while it is offered.
void BuildResumeOffer(engine::GameObject& go, engine::Transform* root, UI_MainPanel& panel) {
    auto* offer = go.AddComponent<UI_ResumeOffer>();
    offer->mainPanel = &panel;
    offer->resumeBtn = style::PrimaryButton(root, main::kResumeGameBtn, "继续上局",
                                            {{0.5f, 0.0f}, {0, kResumeButtonY}, {560, 110}});

    ui::RectTransform* popup = ui::RectTransform::Create(main::kResumeConfirm, root);
    popup->Stretch();
    style::Dimmer(popup);
    ui::Image* card =
        style::Panel(popup, main::kResumeCard, {{0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 560.0f}});
    engine::Transform* t = card->transform();
    style::Title(t, "title", "开始新游戏？", {{0.5f, 1.0f}, {0.0f, -80.0f}, {780.0f, 100.0f}});
    style::Body(t, "message", "上一局的进度将不再保留",
                {{0.5f, 1.0f}, {0.0f, -200.0f}, {780.0f, 80.0f}})
        ->color = style::kInkSoft;
    offer->confirmYesBtn =
        style::SecondaryButton(t, main::kResumeConfirmYesBtn, "开始新游戏",
                               {{0.5f, 0.0f}, {-200.0f, 70.0f}, {340.0f, 140.0f}});
    offer->confirmNoBtn = style::PrimaryButton(t, main::kResumeConfirmNoBtn, "返回",
                                               {{0.5f, 0.0f}, {200.0f, 70.0f}, {340.0f, 140.0f}});
    popup->gameObject()->SetActive(false);
    offer->confirmPopup = popup->gameObject();
}

void BuildMainPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    auto* panel = go.AddComponent<UI_MainPanel>();
    // The authored values are set before the sections are built, so a builder that reads the
    // component sees them.
    panel->baseScale = kBaseScale;
    panel->fillAmountPerPress = kFillAmountPerPress;
    panel->doubleResultPlacementName = kDoubleResultPlacement;
    BuildTopBar(root, *panel);
    BuildBracelet(root, *panel);
    BuildCentreButtons(root, *panel);
    BuildDock(root, *panel);
    BuildResumeOffer(go, root, *panel);
}

}  // namespace

// One prefab serves all callers; it is constructed on the first call.
const engine::Prefab& MainPanelPrefab() {
    static const engine::Prefab prefab{panels::kMainPanelName, BuildMainPanel};
    return prefab;
}

}  // namespace content
