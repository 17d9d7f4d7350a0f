#include "content/panels/ProgressBarRewardPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/CoinIcon.h"
#include "content/boot/BootScene.h"
#include "content/data/ConfigData.h"
#include "content/panels/RewardTile.h"
#include "content/ui/Style.h"
#include "content/ui/VideoMark.h"

#include "Scripts/UI/UI_ProgressBarReward.h"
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

constexpr const char* kPlacement = "progress_bar_reward";

void BuildProgressBarRewardPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    auto* panel = go.AddComponent<UI_ProgressBarReward>();
    panel->adplacementName = kPlacement;
    const ConfigData* config = BootConfigData();
    panel->progressBarSo = config ? &config->progressBarRewards : nullptr;
    panel->ballCoinImage = CoinSprite().get();
    panel->acc001Image = BoosterSprite("booster001");
    panel->acc002Image = BoosterSprite("booster002");
    panel->acc003Image = BoosterSprite("booster003");

    ui::Image* card = style::Panel(root, panels::progress_bar_reward::kPopUp,
                                   {{0.5f, 0.5f}, {0, 40}, {840, 940}});
    panel->popUpObject = card->gameObject();
    engine::Transform* c = card->transform();
    style::Caption(c, "kicker", "合成满25次", {{0.5f, 1.0f}, {0, -60}, {700, 50}});
    style::Title(c, "title", "合成奖励", {{0.5f, 1.0f}, {0, -130}, {700, 100}})->fontSize = 80.0f;
    for (int slot = 0; slot < 2; ++slot) {
        RewardTile tile = BuildRewardTile(
            c,
            slot == 0 ? panels::progress_bar_reward::kItem1 : panels::progress_bar_reward::kItem2,
            {{0.5f, 1.0f}, {slot == 0 ? -170.0f : 170.0f, -260.0f}, {300, 340}}, nullptr, "0");
        tile.amount->fontSize = 52.0f;
        (slot == 0 ? panel->item1Image : panel->item2Image) = tile.icon;
        (slot == 0 ? panel->item1AmountText : panel->item2AmountText) = tile.amount;
    }
    style::Caption(c, "hint", "观看视频，两份奖励都翻倍领取", {{0.5f, 0.0f}, {0, 220}, {760, 50}});
    ui::Button* claim = style::PrimaryButton(c, panels::progress_bar_reward::kGetRewardButton,
                                             "双倍领取", {{0.5f, 0.0f}, {0, 60}, {460, 140}});
    style::AddVideoMark(claim, 54.0f);
    panel->getRewardButton = claim;
    panel->closeButton = style::CloseButton(c, panels::progress_bar_reward::kCloseButton);
}

}  // namespace

const engine::Prefab& ProgressBarRewardPanelPrefab() {
    static const engine::Prefab prefab{panels::kProgressBarRewardPanelName,
                                       BuildProgressBarRewardPanel};
    return prefab;
}

}  // namespace content
