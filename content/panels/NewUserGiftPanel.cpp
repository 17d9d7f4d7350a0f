#include "content/panels/NewUserGiftPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/CoinIcon.h"
#include "content/art/DiyBallArt.h"
#include "content/panels/RewardTile.h"
#include "content/ui/Style.h"
#include "content/ui/VideoMark.h"

#include "Scripts/UI/UI_NewUserGiftPanel.h"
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

constexpr const char* kPlacement = "new_user_gift";
constexpr glm::vec2 kTile{250.0f, 300.0f};

/// The "received" mark over a tile's corner, shown when the pack is claimed.
void AddReceivedMark(engine::GameObject* tile) {
    ui::Image* mark = style::Panel(tile->transform(), panels::new_user_gift::kGetReward,
                                   {{0.5f, 0.5f}, {0, 10}, {200, 76}}, style::Surface::Inset);
    mark->color = style::Rgb(0x5FAE6E, 0.92f);
    mark->cornerRadius = 38.0f;
    style::Body(mark->transform(), "text", "已领取", {{0.5f, 0.5f}, {0, 0}, {200, 76}})->color =
        style::kOnAccent;
    mark->gameObject()->SetActive(false);
}

void BuildRewards(engine::Transform* card, UI_NewUserGiftPanel& panel) {
    struct Entry {
        const char* name;
        const engine::Sprite* picture;
        const char* amount;
    };
    const Entry entries[] = {{panels::new_user_gift::kCoins, CoinSprite().get(), "珠币 10000"},
                             {"booster001", BoosterSprite("booster001"), "清屏小珠 x1"},
                             {"booster002", BoosterSprite("booster002"), "精准摘珠 x1"},
                             {"booster003", BoosterSprite("booster003"), "摇一摇 x1"},
                             {"bead12", DiyBallSprite(12).get(), "红玛瑙 x12"}};
    const glm::vec2 places[] = {{-280, -330}, {0, -330}, {280, -330}, {-140, -660}, {140, -660}};
    for (int i = 0; i < 5; ++i) {
        RewardTile tile = BuildRewardTile(card, entries[i].name, {{0.5f, 1.0f}, places[i], kTile},
                                          entries[i].picture, entries[i].amount);
        tile.amount->fontSize = 34.0f;
        AddReceivedMark(tile.root);
        panel.rewardItems.emplace_back(tile.root);
    }
}

void BuildNewUserGiftPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    auto* panel = go.AddComponent<UI_NewUserGiftPanel>();
    panel->newUserGiftPlacementName = kPlacement;

    ui::Image* card =
        style::Panel(root, panels::new_user_gift::kCard, {{0.5f, 0.5f}, {0, 20}, {900, 1240}});
    engine::Transform* c = card->transform();
    style::Caption(c, "kicker", "新人专享", {{0.5f, 1.0f}, {0, -60}, {700, 50}});
    style::Title(c, "title", "福气礼包", {{0.5f, 1.0f}, {0, -130}, {700, 100}})->fontSize = 80.0f;
    BuildRewards(c, *panel);
    style::Caption(c, "hint", "观看一段视频，全部奖励立即到账",
                   {{0.5f, 0.0f}, {0, 210}, {800, 50}});
    ui::Button* claim = style::PrimaryButton(c, panels::new_user_gift::kGetRewardButton, "免费领取",
                                             {{0.5f, 0.0f}, {0, 60}, {480, 140}});
    style::AddVideoMark(claim, 54.0f);
    panel->getRewardButton = claim;
    panel->closeButton = style::CloseButton(c, panels::new_user_gift::kCloseButton);
}

}  // namespace

// Constructed on first use and shared by later calls.
const engine::Prefab& NewUserGiftPanelPrefab() {
    static const engine::Prefab prefab{panels::kNewUserGiftPanelName, BuildNewUserGiftPanel};
    return prefab;
}

}  // namespace content
