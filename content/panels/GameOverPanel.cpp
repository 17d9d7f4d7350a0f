#include "content/panels/GameOverPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/Painter.h"
#include "content/ui/Style.h"
#include "content/ui/VideoMark.h"

#include "Scripts/UI/UI_GameOverPanel.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {

namespace ui = engine::ui;
namespace game_over = panels::game_over;

constexpr const char* kResultDoublePlacement = "result_double";

ui::Text* ScoreRow(engine::Transform* card, const char* name, const char* caption, float y,
                   bool accent) {
    ui::Image* row =
        style::Panel(card, name, {{0.5f, 1.0f}, {0, y}, {720, 170}}, style::Surface::Inset);
    style::Body(row->transform(), "caption", caption, {{0.0f, 0.5f}, {44, 0}, {260, 70}})
        ->alignment = ui::TextAlignment::MiddleLeft;
    ui::Text* value = style::Label(row->transform(), game_over::kValue, "0",
                                   {{1.0f, 0.5f}, {-44, 0}, {380, 130}}, style::TextRole::Display);
    value->alignment = ui::TextAlignment::MiddleRight;
    value->fontSize = accent ? 96.0f : 72.0f;
    if (accent) value->color = style::kRose;
    return value;
}

void BuildGameOverPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    auto* panel = go.AddComponent<UI_GameOverPanel>();
    panel->resultDoublePlacementName = kResultDoublePlacement;

    ui::Image* card = style::Panel(root, game_over::kCard, {{0.5f, 0.5f}, {0, 40}, {860, 980}});
    engine::Transform* c = card->transform();
    style::Label(c, panels::game_over::kTitle, "游戏结束", {{0.5f, 1.0f}, {0, -70}, {760, 120}},
                 style::TextRole::Title)
        ->fontSize = 84.0f;
    panel->scoreText = ScoreRow(c, game_over::kScoreRow, "本局得分", -230.0f, true);
    panel->bestScoreText = ScoreRow(c, game_over::kBestRow, "最高分", -430.0f, false);
    // Right of the title, clear of its last character, inside the card.
    ui::Image* badge = style::Panel(c, game_over::kNewRecordMark,
                                    {{0.5f, 1.0f}, {300, -98}, {200, 64}}, style::Surface::Inset);
    badge->color = style::kRose;
    badge->cornerRadius = 32.0f;
    badge->raycastTarget = false;
    ui::Text* badgeText =
        style::Body(badge->transform(), "text", "新纪录！", {{0.5f, 0.5f}, {0, 0}, {190, 60}});
    badgeText->color = style::kOnAccent;
    badgeText->bold = true;
    badge->gameObject()->SetActive(false);
    panel->newRecordMark = badge->gameObject();
    style::Caption(c, "hint", "得分可在主页注入手串", {{0.5f, 1.0f}, {0, -640}, {720, 50}});

    panel->normalBtn = style::SecondaryButton(c, panels::kNormalBtn, "收下",
                                              {{0.5f, 0.0f}, {-215, 80}, {280, 140}});
    ui::Button* doubleBtn = style::PrimaryButton(c, panels::kDoubleBtn, "双倍领取",
                                                 {{0.5f, 0.0f}, {165, 80}, {360, 140}});
    style::AddVideoMark(doubleBtn);
    panel->doubleBtn = doubleBtn;
}

}  // namespace

// One shared template, made on the first call and kept until the program ends.
const engine::Prefab& GameOverPanelPrefab() {
    static const engine::Prefab prefab{panels::kGameOverPanelName, BuildGameOverPanel};
    return prefab;
}

}  // namespace content
