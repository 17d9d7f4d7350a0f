#include "content/panels/SettingPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/SwitchArt.h"
#include "content/ui/Style.h"

#include "Scripts/UI/UI_SettingPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;

/// One row: its label on the left, the switch (a button showing the picture) on the right.
ui::Button* SwitchRow(engine::Transform* card, const char* row, const char* button,
                      const char* label, float y, engine::Ref<ui::Image>& image) {
    ui::Image* inset =
        style::Panel(card, row, {{0.5f, 1.0f}, {0, y}, {680, 150}}, style::Surface::Inset);
    engine::Transform* r = inset->transform();
    style::Body(r, "label", label, {{0.0f, 0.5f}, {50, 0}, {300, 80}})->alignment =
        ui::TextAlignment::MiddleLeft;
    ui::RectTransform* rect = style::Area(r, button, {{1.0f, 0.5f}, {-40, 0}, {200, 110}});
    auto* picture = rect->gameObject()->AddComponent<ui::Image>();
    picture->SetSprite(SwitchSprite(true));
    image = picture;
    return rect->gameObject()->AddComponent<ui::Button>();
}

void BuildSettingPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    auto* panel = go.AddComponent<UI_SettingPanel>();

    ui::Image* card =
        style::Panel(root, panels::setting::kCard, {{0.5f, 0.5f}, {0, 0}, {820, 1000}});
    engine::Transform* c = card->transform();
    style::Title(c, "title", "设置", {{0.5f, 1.0f}, {0, -70}, {700, 100}});
    panel->BgmBtn =
        SwitchRow(c, panels::setting::kBgmRow, panels::kBgmBtn, "音乐", -190, panel->BgmImage);
    panel->SfxBtn =
        SwitchRow(c, panels::setting::kSfxRow, panels::kSfxBtn, "音效", -370, panel->SfxImage);
    panel->VibrationBtn = SwitchRow(c, panels::setting::kVibrationRow, panels::kVibrationBtn,
                                    "震动", -550, panel->VibrationImage);
    panel->BgmBtnOnSprite = panel->SfxBtnOnSprite = panel->vibrationBtnOnSprite =
        SwitchSprite(true);
    panel->BgmBtnOffSprite = panel->SfxBtnOffSprite = panel->vibrationBtnOffSprite =
        SwitchSprite(false);

    style::Caption(c, "userIdLabel", "用户编号", {{0.5f, 0.0f}, {0, 240}, {740, 50}});
    panel->userIDText =
        style::Body(c, panels::setting::kUserIDText, "", {{0.5f, 0.0f}, {0, 180}, {740, 60}});
    panel->versionCodeText = style::Caption(c, panels::setting::kVersionCodeText, "",
                                            {{0.5f, 0.0f}, {0, 110}, {740, 50}});
    panel->closeBtn = style::CloseButton(c, panels::setting::kCloseBtn);
}

}  // namespace

const engine::Prefab& SettingPanelPrefab() {
    static const engine::Prefab prefab{panels::kSettingPanelName, BuildSettingPanel};
    return prefab;
}

}  // namespace content
