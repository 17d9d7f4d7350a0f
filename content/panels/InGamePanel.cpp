#include "content/panels/InGamePanel.h"
#include "content/panels/PanelPaths.h"

#include "content/ui/Style.h"

#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/So/BoosterConfigSo.h"
#include "Scripts/UI/UI_InGamePanel.h"
#include "Scripts/VFX/MergeCombo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace content {

namespace {

namespace ui = engine::ui;
namespace in_game = panels::in_game;
using style::Box;

// The board's top edge of play is the drop height, 288 px down; the HUD stays above it.
// The container's floor is 250 px above the bottom; the booster strip sits on it.
constexpr float kTop = 22.0f;
constexpr float kHudHeight = 200.0f;
constexpr float kBoosterSize = 150.0f;
constexpr float kBoosterSpacing = 290.0f;
/// Merges that fill the bar and open its reward pop-up: one about every 70-90 s of play.
constexpr int32_t kMergesPerReward = 80;

struct BoosterLook {
    const char* glyph;  ///< shown while the icon has no picture
    const char* fallbackName;
};

constexpr std::array<BoosterLook, BoosterIds::kCount> kBoosters{{
    {"清", "清屏小珠"},
    {"摘", "精准摘珠"},
    {"摇", "摇一摇"},
}};
// Gives null when there is no manager, no booster config or no entry at this index; the caller
// then uses the built-in look. The result points into the config's own list, so it should not be
// held past a change to that list.
const BoosterConfigObject* BoosterOffer(size_t index) {
    auto* config = VeskStudio::Frame::_02_Manager::ConfigManager::Instance
                       ? VeskStudio::Frame::_02_Manager::ConfigManager::Instance->BoosterConfig
                       : nullptr;
    if (!config || index >= config->boosterConfigObjects.size()) return nullptr;
    return &config->boosterConfigObjects[index];
}

// The radius comes from the width alone, so the box has to be square to give a circle.
ui::Image* Circle(engine::Transform* parent, const char* name, const Box& box, glm::vec4 color) {
    auto* image = style::Area(parent, name, box)->gameObject()->AddComponent<ui::Image>();
    image->color = color;
    image->cornerRadius = box.size.x * 0.5f;
    return image;
}

// ---- the HUD at the top ---------------------------------------------------------------------

void BuildScoreCard(engine::Transform* root, UI_InGamePanel& panel) {
    ui::Image* card =
        style::Panel(root, in_game::kScorePanel,
                     {{0.5f, 1.0f}, {0.0f, -kTop}, {400.0f, kHudHeight}}, style::Surface::Hud);
    engine::Transform* t = card->transform();
    style::Caption(t, "ScoreCaption", "得分", {{0.5f, 1.0f}, {0.0f, -10.0f}, {380.0f, 40.0f}});
    ui::Text* score =
        style::Title(t, in_game::kJiFenText, "0", {{0.5f, 1.0f}, {0.0f, -46.0f}, {400.0f, 84.0f}});
    score->fontSize = 76.0f;
    score->gameObject()->tag = "ScoreBoard";  // reward items fly here
    ui::Text* best =
        style::Caption(t, in_game::kHighestScoreText, UI_InGamePanel::HighestScoreLabel(0),
                       {{0.5f, 1.0f}, {0.0f, -128.0f}, {380.0f, 34.0f}});
    best->fontSize = 28.0f;
    panel.fillImage =
        style::ProgressBar(t, "ProgressBar", {{0.5f, 0.0f}, {0.0f, 16.0f}, {340.0f, 22.0f}}, 0.0f);
    panel.JiFenText = score;
    panel.HighestScoreText = best;
}

void BuildNextCard(engine::Transform* root, UI_InGamePanel& panel) {
    ui::Image* card =
        style::Panel(root, in_game::kNextPanel,
                     {{0.5f, 1.0f}, {315.0f, -kTop}, {150.0f, kHudHeight}}, style::Surface::Hud);
    engine::Transform* t = card->transform();
    style::Caption(t, "NextCaption", "下一个", {{0.5f, 1.0f}, {0.0f, -10.0f}, {140.0f, 40.0f}})
        ->fontSize = 28.0f;
    // Sized for the preview's resting scale of 1.2: 96 x 1.2 fills the box below the caption.
    ui::RectTransform* rect =
        style::Area(t, in_game::kNextBallSprite, {{0.5f, 0.0f}, {0.0f, 30.0f}, {96.0f, 96.0f}});
    auto* next = rect->gameObject()->AddComponent<ui::Image>();
    next->raycastTarget = false;
    rect->gameObject()->SetActive(false);  // nothing to show before the first release
    panel.nextBallSprite = next;
}

void BuildBackButton(engine::Transform* root, UI_InGamePanel& panel) {
    ui::Button* back = style::SecondaryButton(root, in_game::kBackBtn, "返回",
                                              {{1.0f, 1.0f}, {-24.0f, -kTop}, {110.0f, 84.0f}});
    back->gameObject()->Find(style::kButtonLabel)->GetComponent<ui::Text>()->fontSize = 32.0f;
    panel.backBtn = back;
}

// ---- the booster strip ----------------------------------------------------------------------

ui::Button* BuildBooster(engine::Transform* strip, size_t index) {
    const BoosterLook& look = kBoosters[index];
    const char* buttonName = BoosterIds::Rows()[index].buttonName;
    const BoosterConfigObject* offer = BoosterOffer(index);
    const float x = (static_cast<float>(index) - 1.0f) * kBoosterSpacing;

    ui::Image* face = Circle(strip, buttonName, {{0.5f, 1.0f}, {x, -8.0f}, glm::vec2(kBoosterSize)},
                             style::kSurface);
    face->shadow = 20.0f;
    face->shadowColor = style::kShadow;
    auto* button = face->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = face;
    button->pressedColor = {0.92f, 0.86f, 0.86f, 1.0f};
    engine::Transform* t = face->transform();

    Circle(t, "IconBack", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kBoosterSize - 24.0f)},
           style::kBlush)
        ->raycastTarget = false;
    engine::Sprite* sprite = offer ? offer->accSprite : nullptr;
    if (sprite) {
        auto* icon =
            style::Area(t, "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kBoosterSize - 36.0f)})
                ->gameObject()
                ->AddComponent<ui::Image>();
        icon->SetSprite(sprite);
        icon->raycastTarget = false;
    } else {
        ui::Text* glyph = style::Title(t, "Icon", look.glyph,
                                       {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kBoosterSize)});
        glyph->fontSize = 64.0f;
        glyph->color = style::kRose;
    }

    // Badges on the top-right shoulder; the panel shows one of them.
    ui::Image* ad = style::Panel(
        t, in_game::kAdBadge, {{1.0f, 1.0f}, {22.0f, 10.0f}, {92.0f, 48.0f}}, style::Surface::Hud);
    ad->color = style::kRose;
    ad->cornerRadius = 24.0f;
    ad->shadowColor = style::kShadowAccent;
    ui::Text* adText = style::Caption(ad->transform(), style::kButtonLabel, "视频",
                                      {{0.5f, 0.5f}, {0.0f, 0.0f}, {92.0f, 48.0f}});
    adText->fontSize = 28.0f;
    adText->bold = true;
    adText->color = style::kOnAccent;

    ui::Image* number = Circle(t, in_game::kNumberBadge,
                               {{1.0f, 1.0f}, {10.0f, 10.0f}, glm::vec2(58.0f)}, style::kRose);
    number->raycastTarget = false;
    number->shadow = 10.0f;
    number->shadowColor = style::kShadowAccent;
    ui::Text* count = style::Body(number->transform(), "Count", "0",
                                  {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(58.0f)});
    count->fontSize = 32.0f;
    count->bold = true;
    count->color = style::kOnAccent;
    number->gameObject()->SetActive(false);

    const std::string name = offer ? offer->boosterName : look.fallbackName;
    style::Caption(strip, (std::string(buttonName) + "Name").c_str(), name,
                   {{0.5f, 1.0f}, {x, -8.0f - kBoosterSize - 6.0f}, {260.0f, 40.0f}})
        ->fontSize = 28.0f;
    return button;
}

void BuildBottomArea(engine::Transform* root, UI_InGamePanel& panel) {
    ui::RectTransform* strip = ui::RectTransform::Create(in_game::kBottomArea, root);
    strip->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip->SetPivot({0.5f, 0.0f});
    strip->SetAnchoredPosition({0.0f, 0.0f});
    strip->SetSizeDelta({0.0f, panel.baseHeight + panel.bottomPadding});
    panel.BottomArea = strip;
    panel.acc001Btn = BuildBooster(strip, 0);
    panel.acc002Btn = BuildBooster(strip, 1);
    panel.acc003Btn = BuildBooster(strip, 2);
}

// ---- overlays -------------------------------------------------------------------------------

void BuildAcc002Cover(engine::Transform* root, UI_InGamePanel& panel) {
    ui::RectTransform* cover = ui::RectTransform::Create(in_game::kAcc002Cover, root);
    cover->Stretch();
    // A tint only: taps pass through it to the board, where they pick the bead.
    auto* dim = cover->gameObject()->AddComponent<ui::Image>();
    dim->color = style::kDim;
    dim->raycastTarget = false;

    ui::Image* hint = style::Panel(
        cover, "HintPanel", {{0.5f, 1.0f}, {0.0f, -(kTop + kHudHeight + 40.0f)}, {760.0f, 110.0f}},
        style::Surface::Hud);
    hint->color = style::kSurface;
    style::Body(hint->transform(), "Hint", "点击一颗珠子将其移除",
                {{0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 100.0f}});

    // A sheet over the booster strip, so no other booster starts while a bead is being
    // picked; its lower corners lie off screen.
    ui::Image* bar =
        style::Panel(cover, in_game::kCancelBar, {{0.5f, 0.0f}, {0.0f, -60.0f}, {1080.0f, 310.0f}});
    bar->shadowOffset = {0.0f, 8.0f};
    ui::Button* cancel = style::PrimaryButton(bar->transform(), in_game::kAcc002BackBtn, "取消",
                                              {{0.5f, 0.5f}, {0.0f, 30.0f}, {440.0f, 130.0f}});
    cover->gameObject()->SetActive(false);
    panel.Acc002Cover = cover->gameObject();
    panel.acc002BackBtn = cancel;
}

void BuildBackPopup(engine::Transform* root, UI_InGamePanel& panel) {
    ui::RectTransform* popup = ui::RectTransform::Create(in_game::kBackPopup, root);
    popup->Stretch();
    style::Dimmer(popup);
    ui::Image* card =
        style::Panel(popup, in_game::kCard, {{0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 560.0f}});
    engine::Transform* t = card->transform();
    style::Title(t, in_game::kTitle, "确定要退出本局吗？",
                 {{0.5f, 1.0f}, {0.0f, -80.0f}, {780.0f, 100.0f}});
    style::Body(t, "Message", "退出后本局得分不会保留",
                {{0.5f, 1.0f}, {0.0f, -200.0f}, {780.0f, 80.0f}})
        ->color = style::kInkSoft;
    panel.yesBtn = style::SecondaryButton(t, in_game::kYesBtn, "退出",
                                          {{0.5f, 0.0f}, {-200.0f, 70.0f}, {340.0f, 140.0f}});
    panel.noBtn = style::PrimaryButton(t, in_game::kNoBtn, "继续",
                                       {{0.5f, 0.0f}, {200.0f, 70.0f}, {340.0f, 140.0f}});
    popup->gameObject()->SetActive(false);
    panel.backPopup = popup->gameObject();
}

/// "连击 ×N" near a quick chain of merges, under the HUD and the overlays.
void BuildComboText(engine::Transform* root) {
    ui::Text* combo =
        style::Title(root, in_game::kComboText, "", {{0.0f, 0.0f}, {0.0f, 0.0f}, {420.0f, 90.0f}});
    combo->fontSize = 60.0f;
    combo->bold = true;
    combo->color = style::kRose;
    combo->raycastTarget = false;
    root->gameObject()->AddComponent<MergeCombo>()->comboText = combo;
}

void BuildInGamePanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    auto* panel = go.AddComponent<UI_InGamePanel>();
    panel->baseHeight = 200.0f;
    panel->bottomPadding = 25.0f;
    panel->maxFillNumber = kMergesPerReward;
    panel->acc001PlacementName = "booster_acc001";
    panel->acc002PlacementName = "booster_acc002";
    panel->acc003PlacementName = "booster_acc003";

    // Drawing order: HUD and strip, then the Acc002 overlay over them, the popup on top.
    BuildComboText(root);
    BuildScoreCard(root, *panel);
    BuildNextCard(root, *panel);
    BuildBackButton(root, *panel);
    BuildBottomArea(root, *panel);
    BuildAcc002Cover(root, *panel);
    BuildBackPopup(root, *panel);
}

}  // namespace

// Every call returns the same template; the builder it holds does its work on the object passed to
// it.
const engine::Prefab& InGamePanelPrefab() {
    static const engine::Prefab prefab{panels::kInGamePanelName, BuildInGamePanel};
    return prefab;
}

}  // namespace content
