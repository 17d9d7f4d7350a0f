#include "content/panels/FlipCardPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/DiyBallArt.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/UI/UI_FlipCardPanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;
using VeskStudio::Frame::_02_Manager::UIManager;

constexpr glm::vec2 kCardSize{300.0f, 400.0f};
constexpr int kCards = 4;

struct Fortune {
    int bead;
    const char* word;
};
// Index i gives card i its bead and word, so the first card built holds bead 12 and "大吉". Keep
// kCards equal to the number of entries: a larger count would leave null words.
const Fortune kFortunes[kCards] = {{12, "大吉"}, {7, "中吉"}, {4, "小吉"}, {0, "吉"}};

/// A card: the gem and its fortune, under a cover (child "Cover") the draw lifts.
engine::GameObject* BuildCard(engine::Transform* parent, int index, glm::vec2 place) {
    ui::Image* card =
        style::Panel(parent, (panels::flip_card::kCardPrefix + std::to_string(index)).c_str(),
                     {{0.5f, 0.5f}, place, kCardSize}, style::Surface::Inset);
    card->raycastTarget = true;
    card->gameObject()->AddComponent<ui::Button>()->targetGraphic = card;
    engine::Transform* t = card->transform();
    const Fortune& fortune = kFortunes[index % kCards];
    auto* gem = style::Area(t, panels::flip_card::kGem, {{0.5f, 1.0f}, {0, -40}, {180, 180}})
                    ->gameObject()
                    ->AddComponent<ui::Image>();
    gem->SetSprite(DiyBallSprite(fortune.bead));
    gem->raycastTarget = false;
    ui::Text* word = style::Title(t, "fortune", fortune.word, {{0.5f, 0.0f}, {0, 40}, {250, 100}});
    word->color = style::kRose;
    word->fontSize = 72.0f;

    ui::Image* cover = style::Panel(t, panels::flip_card::kCover, {{0.5f, 0.5f}, {0, 0}, kCardSize},
                                    style::Surface::Inset);
    cover->color = style::kRose;
    cover->raycastTarget = false;
    ui::Image* inner =
        style::Panel(cover->transform(), "inner", {{0.5f, 0.5f}, {0, 0}, kCardSize - 36.0f},
                     style::Surface::Inset);
    inner->color = style::Rgb(0xF59CA1);
    style::Label(inner->transform(), "mark", "?", {{0.5f, 0.5f}, {0, 0}, {200, 200}},
                 style::TextRole::Display)
        ->color = style::kOnAccent;
    return card->gameObject();
}

// The click sounds even when there is no UIManager, in which case the panel stays open. HidePanel
// gets the prefab's address, so the panel must be shown with that same prefab.
void Close() {
    GameSounds::PlayButtonClick();
    if (UIManager::Instance) UIManager::Instance->HidePanel(&FlipCardPanelPrefab());
}

void BuildFlipCardPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    ui::Image* card =
        style::Panel(root, panels::flip_card::kCard, {{0.5f, 0.5f}, {0, 0}, {900, 1380}});
    engine::Transform* c = card->transform();
    style::Title(c, "title", "好运翻牌", {{0.5f, 1.0f}, {0, -60}, {700, 100}})->fontSize = 80.0f;
    style::Caption(c, "hint", "记住大吉在哪，翻开三张看看今天的运气",
                   {{0.5f, 1.0f}, {0, -150}, {820, 50}});
    style::Caption(c, "note", "仅供娱乐，不发放奖励", {{0.5f, 0.0f}, {0, 40}, {820, 50}});
    // Low enough that a lifted cover stays clear of the title.
    ui::RectTransform* table =
        style::Area(c, panels::flip_card::kTable, {{0.5f, 0.5f}, {0, -140}, {700, 900}});
    std::vector<engine::GameObject*> cards;
    for (int i = 0; i < kCards; ++i)
        cards.push_back(
            BuildCard(table, i, {i % 2 == 0 ? -170.0f : 170.0f, i < 2 ? 220.0f : -220.0f}));
    auto* panel = go.AddComponent<UI_FlipCardPanel>();
    for (engine::GameObject* cardObject : cards) panel->cardItem.emplace_back(cardObject);
    style::CloseButton(c, panels::flip_card::kCloseBtn)->onClick.Add(engine::Delegate<void()>([] {
        Close();
    }));
}

}  // namespace

// The static prefab keeps one address for the whole run, which Close relies on to name the panel.
const engine::Prefab& FlipCardPanelPrefab() {
    static const engine::Prefab prefab{panels::kFlipCardPanelName, BuildFlipCardPanel};
    return prefab;
}

}  // namespace content
