#include "content/panels/ShopBallItem.h"
#include "content/panels/PanelPaths.h"

#include "content/art/CoinIcon.h"
#include "content/ui/Style.h"

#include "Scripts/UI/UI_ShopBallItem.h"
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

constexpr glm::vec2 kItemSize{300.0f, 470.0f};

/// A rose pill in the item's top-left corner: "5折" or "8折".
engine::GameObject* DiscountBadge(engine::Transform* item, const char* name, const char* text,
                                  glm::vec4 color) {
    ui::Image* badge =
        style::Panel(item, name, {{0.0f, 1.0f}, {-8, 12}, {120, 60}}, style::Surface::Inset);
    badge->color = color;
    badge->cornerRadius = 30.0f;
    ui::Text* label =
        style::Body(badge->transform(), "text", text, {{0.5f, 0.5f}, {0, 0}, {120, 60}});
    label->color = style::kOnAccent;
    label->bold = true;
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

/// The buy button: a small coin before the price.
ui::Button* BuyButton(engine::Transform* item, UI_ShopBallItem& behaviour) {
    ui::Button* buy = style::PrimaryButton(item, panels::shop_ball_item::kBuyBtn, "0",
                                           {{0.5f, 0.0f}, {0, 24}, {252, 96}});
    auto* label = buy->gameObject()->Find(style::kButtonLabel);
    dynamic_cast<ui::RectTransform*>(label->transform())->SetAnchoredPosition({22.0f, 0.0f});
    auto* price = label->GetComponent<ui::Text>();
    price->fontSize = 46.0f;
    auto* coin = style::Area(buy->transform(), "coin", {{0.0f, 0.5f}, {20, 0}, {56, 56}})
                     ->gameObject()
                     ->AddComponent<ui::Image>();
    coin->SetSprite(CoinSprite());
    coin->raycastTarget = false;
    behaviour.buyBtnPriceText = price;
    return buy;
}

void BuildShopBallItem(engine::GameObject& go) {
    auto* rect = go.ReplaceTransform<ui::RectTransform>();
    rect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, kItemSize);
    auto* back = go.AddComponent<ui::Image>();
    back->color = style::kBlush;
    back->cornerRadius = style::kInsetRadius;
    back->raycastTarget = false;
    auto* item = go.AddComponent<UI_ShopBallItem>();

    ui::RectTransform* disc = style::Area(rect, "BallDisc", {{0.5f, 1.0f}, {0, -34}, {196, 196}});
    auto* discImage = disc->gameObject()->AddComponent<ui::Image>();
    discImage->color = style::kSurface;
    // Half of the disc's 196, which rounds the square into a circle; change the two together.
    discImage->cornerRadius = 98.0f;
    discImage->raycastTarget = false;
    auto* ball = style::Area(disc, "BallImage", {{0.5f, 0.5f}, {0, 0}, {160, 160}})
                     ->gameObject()
                     ->AddComponent<ui::Image>();
    ball->raycastTarget = false;
    item->BallImage = ball;

    ui::Text* name = style::Body(rect, "BallNameText", "", {{0.5f, 1.0f}, {0, -250}, {290, 60}});
    name->bold = true;
    name->fontSize = 38.0f;
    item->BallNameText = name;
    style::Caption(rect, "unit", "珠币购买", {{0.5f, 0.0f}, {0, 128}, {280, 40}})->fontSize = 28.0f;

    // BuyButton also sets buyBtnPriceText on the item, so the component has to be added before
    // this call.
    item->BuyBtn = BuyButton(rect, *item);
    item->DiscountLabel_5 = DiscountBadge(rect, "DiscountLabel_5", "5折", style::kRose);
    item->DiscountLabel_8 = DiscountBadge(rect, "DiscountLabel_8", "8折", style::Rgb(0xF2A13A));
}

}  // namespace

const engine::Prefab& ShopBallItemPrefab() {
    static const engine::Prefab prefab{panels::kShopBallItemName, BuildShopBallItem};
    return prefab;
}

}  // namespace content
