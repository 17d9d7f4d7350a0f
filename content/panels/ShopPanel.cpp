#include "content/panels/ShopPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/CoinIcon.h"
#include "content/art/Painter.h"
#include "content/panels/BoosterRow.h"
#include "content/panels/ShopBallItem.h"
#include "content/ui/Style.h"
#include "content/ui/VideoMark.h"

#include "Scripts/UI/UI_ShopPanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;

// Authored values.
constexpr float kPurchaseInterval = 300.0f;
constexpr const char* kNormalTimer = "Shop_NormalReward";
constexpr const char* kSpecialTimer = "Shop_SpecialReward";
constexpr const char* kSpecialPlacement = "shop_special_reward";
constexpr const char* kRefreshPlacement = "shop_refresh";

constexpr float kHeaderHeight = 220.0f;
constexpr float kCardWidth = 1000.0f;
// Tops are offsets from the top edge of the scroll content, and a card starts 20 units below the
// end of the one above: the packs end at -20 - 760 = -780 and the boosters start at -800.
constexpr float kPacksTop = -20.0f, kPacksHeight = 760.0f;
constexpr float kBoostersTop = -800.0f, kBoostersHeight = 800.0f;
constexpr float kDailyTop = -1620.0f, kDailyHeight = 620.0f;
// The daily card ends at -1620 - 620 = -2240, which leaves 40 units free below it. Nothing
// measures the cards, so this has to be changed by hand together with their heights.
constexpr float kBodyHeight = 2280.0f;

ui::Image* Coin(engine::Transform* parent, const char* name, const style::Box& box) {
    auto* coin = style::Area(parent, name, box)->gameObject()->AddComponent<ui::Image>();
    coin->SetSprite(CoinSprite());
    // A tap or drag on the picture goes to whatever lies behind it.
    coin->raycastTarget = false;
    return coin;
}

// Style labels come out centred; this realigns one and returns the same pointer, so it can wrap
// the builder call.
ui::Text* LeftLabel(ui::Text* text) {
    text->alignment = ui::TextAlignment::MiddleLeft;
    return text;
}

engine::Transform* Card(engine::Transform* body, const char* name, const char* title, float top,
                        float height) {
    ui::Image* card = style::Panel(body, name, {{0.5f, 1.0f}, {0, top}, {kCardWidth, height}});
    LeftLabel(
        style::Title(card->transform(), "title", title, {{0.0f, 1.0f}, {44, -30}, {500, 90}}));
    return card->transform();
}

void BuildHeader(engine::Transform* root, UI_ShopPanel& panel) {
    panel.backBtn = style::SecondaryButton(root, panels::shop::kBackBtn, "‹",
                                           {{0.0f, 1.0f}, {40, -62}, {110, 110}});
    style::Title(root, "title", "商店", {{0.5f, 1.0f}, {0, -70}, {400, 100}})->fontSize = 76.0f;
    ui::Image* coins = style::Panel(root, panels::shop::kCoinBar,
                                    {{1.0f, 1.0f}, {-40, -62}, {330, 104}}, style::Surface::Hud);
    Coin(coins->transform(), "coinIcon", {{0.0f, 0.5f}, {18, 0}, {76, 76}});
    ui::Text* balance = LeftLabel(style::Title(coins->transform(), panels::shop::kBallCoinNumText,
                                               "0", {{0.0f, 0.5f}, {108, 0}, {210, 80}}));
    balance->fontSize = 52.0f;
    panel.ballCoinNumText = balance;
}

/// The scrolling body under the header; returns the content the cards hang from.
engine::Transform* BuildBody(engine::Transform* root, UI_ShopPanel& panel) {
    auto* view = ui::RectTransform::Create(panels::shop::kScrollView, root);
    view->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}).SetPivot({0.5f, 0.5f});
    view->SetSizeDelta({0.0f, -kHeaderHeight}).SetAnchoredPosition({0.0f, -kHeaderHeight * 0.5f});
    auto* catcher = view->gameObject()->AddComponent<ui::Image>();
    catcher->color = style::Rgb(0xFFFFFF, 0.0f);  // catches the drags between the cards
    view->gameObject()->AddComponent<ui::RectMask>();
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->movementType = ui::ScrollRect::MovementType::Elastic;
    auto* content = ui::RectTransform::Create(panels::shop::kContent, view);
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f})
        .SetPivot({0.5f, 1.0f})
        .SetSizeDelta({0.0f, kBodyHeight});
    scroll->content = content;
    panel.scrollRect = scroll;
    return content;
}

void BuildPacks(engine::Transform* body, UI_ShopPanel& panel) {
    engine::Transform* card = Card(body, panels::shop::kPacks, "珠子礼包", kPacksTop, kPacksHeight);
    panel.flipCardBtn = style::SecondaryButton(card, panels::shop::kFlipCardBtn, "翻牌",
                                               {{1.0f, 1.0f}, {-34, -30}, {200, 90}});
    ui::RectTransform* items =
        style::Area(card, panels::shop::kShopBallItemParent, {{0.5f, 1.0f}, {0, -140}, {960, 470}});
    panel.shopBallItemParent = items->gameObject();
    panel.shopBallItemPrefab = &ShopBallItemPrefab();
    panel.ballItemSpacing = 320.0f;

    panel.nextRefreshTimeText = LeftLabel(style::Body(card, panels::shop::kNextRefreshTimeText, "",
                                                      {{0.0f, 0.0f}, {44, 44}, {600, 80}}));
    ui::Button* refresh = style::PrimaryButton(card, panels::shop::kRefreshBtn, "刷新",
                                               {{1.0f, 0.0f}, {-34, 34}, {280, 104}});
    panel.shopBallBtnAdIconObject = style::AddVideoMark(refresh, 46.0f);
    panel.refreshBtn = refresh;
}

void BuildBoosters(engine::Transform* body, UI_ShopPanel& panel) {
    engine::Transform* card =
        Card(body, panels::shop::kBoosters, "道具", kBoostersTop, kBoostersHeight);
    // The first row's centre; the rows go down from it.
    panel.accContainer =
        style::Area(card, panels::shop::kAccContainer, {{0.5f, 1.0f}, {0, -235}, {940, 1}})
            ->gameObject();
    panel.accItemPrefab = &BoosterRowPrefab();
    panel.accItemSpacing = 215.0f;
}

/// One daily reward: its caption, a coin with the amount, the claim button.
ui::Button* RewardBox(engine::Transform* card, const char* name, const char* caption, float x,
                      engine::Ref<ui::Text>& amount, engine::Ref<ui::Text>& buttonText) {
    ui::Image* box =
        style::Panel(card, name, {{0.5f, 1.0f}, {x, -190}, {450, 390}}, style::Surface::Inset);
    engine::Transform* t = box->transform();
    style::Caption(t, "caption", caption, {{0.5f, 1.0f}, {0, -20}, {420, 50}});
    Coin(t, "coin", {{0.5f, 1.0f}, {-110, -86}, {110, 110}});
    ui::Text* value = LeftLabel(
        style::Title(t, panels::shop::kAmount, "X 0", {{0.5f, 1.0f}, {80, -96}, {240, 90}}));
    value->color = style::kRose;
    amount = value;
    ui::Button* claim = style::PrimaryButton(t, panels::shop::kClaimBtn, "立即领取",
                                             {{0.5f, 0.0f}, {0, 28}, {380, 110}});
    buttonText = claim->gameObject()->Find(style::kButtonLabel)->GetComponent<ui::Text>();
    return claim;
}

void BuildDailyRewards(engine::Transform* body, UI_ShopPanel& panel) {
    engine::Transform* card = Card(body, panels::shop::kDaily, "每日奖励", kDailyTop, kDailyHeight);
    panel.dailyRewardCountLeftText = LeftLabel(style::Caption(
        card, panels::shop::kDailyRewardCountLeftText, "", {{0.0f, 1.0f}, {44, -122}, {900, 50}}));
    panel.normalRewardBtn = RewardBox(card, panels::shop::kNormalReward, "免费领取", -240.0f,
                                      panel.normalRewardCoinText, panel.normalRewardBtnText);
    ui::Button* special = RewardBox(card, panels::shop::kSpecialReward, "看视频 五倍领取", 240.0f,
                                    panel.specialRewardCoinText, panel.specialRewardBtnText);
    style::AddVideoMark(special, 48.0f);
    panel.specialRewardBtn = special;
}

void BuildShopPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    // Opaque over the menu, and it takes every tap the cards do not.
    static const std::shared_ptr<engine::Sprite> backdrop =
        WholeSprite(PaintGradient(style::kBackdropTop, style::kBackdropBottom, 4, 256), 1.0f);
    // The gradient is painted on the first build only; later instances share the same sprite,
    // which the image stretches over the whole root.
    go.AddComponent<ui::Image>()->SetSprite(backdrop);
    auto* panel = go.AddComponent<UI_ShopPanel>();
    panel->purchaseInterval = kPurchaseInterval;
    panel->normalBtntimerId = kNormalTimer;
    panel->specialBtntimerId = kSpecialTimer;
    panel->specialRewardAdPlacementName = kSpecialPlacement;
    panel->refreshAdPlacementName = kRefreshPlacement;
    BuildHeader(root, *panel);
    engine::Transform* body = BuildBody(root, *panel);
    BuildPacks(body, *panel);
    BuildBoosters(body, *panel);
    BuildDailyRewards(body, *panel);
}

}  // namespace

const engine::Prefab& ShopPanelPrefab() {
    // Constructed on the first call and kept for the rest of the program, so callers may hold the
    // reference. The build function is only handed over here, not run.
    static const engine::Prefab prefab{panels::kShopPanelName, BuildShopPanel};
    return prefab;
}

}  // namespace content
