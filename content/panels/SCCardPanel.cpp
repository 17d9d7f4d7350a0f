#include "content/panels/SCCardPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/ui/Style.h"

#include "Scripts/UI/UI_SCCardPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;
namespace sc_card = panels::sc_card;

void BuildSCCardPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    auto* panel = go.AddComponent<UI_SCCardPanel>();

    ui::Image* card = style::Panel(root, sc_card::kCard, {{0.5f, 0.5f}, {0, 20}, {820, 1180}});
    engine::Transform* c = card->transform();
    style::Caption(c, "kicker", "恭喜获得", {{0.5f, 1.0f}, {0, -60}, {700, 50}});
    style::Title(c, "title", "解锁新手串", {{0.5f, 1.0f}, {0, -130}, {700, 100}})->fontSize = 80.0f;

    ui::Image* frame = style::Panel(c, sc_card::kFrame, {{0.5f, 1.0f}, {0, -250}, {560, 560}},
                                    style::Surface::Inset);
    ui::RectTransform* picture =
        style::Area(frame->transform(), sc_card::kScContainer, {{0.5f, 0.5f}, {0, 0}, {520, 520}});
    auto* image = picture->gameObject()->AddComponent<ui::Image>();
    image->raycastTarget = false;
    panel->scContainer = image;

    panel->scNameText =
        style::Title(c, sc_card::kScNameText, "", {{0.5f, 1.0f}, {0, -840}, {700, 90}});
    panel->collectBtn =
        style::PrimaryButton(c, panels::kCollectBtn, "收下", {{0.5f, 0.0f}, {0, 60}, {440, 140}});
}

}  // namespace

const engine::Prefab& SCCardPanelPrefab() {
    static const engine::Prefab prefab{panels::kSCCardPanelName, BuildSCCardPanel};
    return prefab;
}

}  // namespace content
