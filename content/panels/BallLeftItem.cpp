// The workshop's stock row: picture, name, count, and the add button with its two captions.

#include "content/panels/GFPanel.h"

#include "content/ui/Style.h"

#include "Scripts/UI/UI_BallLeftItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace content {

namespace {

namespace ui = engine::ui;

constexpr glm::vec2 kRowSize{1000.0f, 150.0f};

void BuildBallLeftItem(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Place({0.5f, 1.0f}, {0.0f, 0.0f}, kRowSize);
    auto* row = go.AddComponent<UI_BallLeftItem>();

    ui::Image* bg =
        style::Panel(root, "bg", {{0.5f, 0.5f}, {0, 0}, kRowSize}, style::Surface::Inset);
    ui::RectTransform* picture =
        style::Area(root, "ballImage", {{0.0f, 0.5f}, {30, 0}, {116, 116}});
    row->ballImage = picture->gameObject()->AddComponent<ui::Image>();
    row->ballImage->raycastTarget = false;

    ui::Text* name = style::Body(root, "ballNameText", "", {{0.0f, 0.5f}, {180, 26}, {420, 60}});
    name->alignment = ui::TextAlignment::MiddleLeft;
    name->bold = true;
    row->ballNameText = name;
    ui::Text* left =
        style::Caption(root, "ballleftText", "", {{0.0f, 0.5f}, {180, -32}, {420, 50}});
    left->alignment = ui::TextAlignment::MiddleLeft;
    row->ballleftText = left;

    ui::Button* add =
        style::PrimaryButton(root, "addBtn", "添加", {{1.0f, 0.5f}, {-30, 0}, {270, 104}});
    engine::GameObject* addCaption = add->gameObject()->Find(style::kButtonLabel);
    addCaption->GetComponent<ui::Text>()->fontSize = 46.0f;
    ui::Text* price =
        style::Label(add->transform(), "buyPriceText", std::to_string(row->buyBallPrice) + " 购买",
                     {{0.5f, 0.5f}, {0, 0}, {260, 90}});
    price->fontSize = 42.0f;
    price->bold = true;
    price->color = style::kOnAccent;
    price->gameObject()->SetActive(false);
    row->addBtn = add;
    row->addBtnTextObject = addCaption;
    row->buyPriceTextObject = price->gameObject();

    row->child = {bg->gameObject(), picture->gameObject(), name->gameObject(), left->gameObject(),
                  add->gameObject()};
}

}  // namespace

const engine::Prefab& BallLeftItemPrefab() {
    static const engine::Prefab prefab{"UI_BallLeftItem", BuildBallLeftItem};
    return prefab;
}

}  // namespace content
