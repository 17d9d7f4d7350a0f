#include "content/panels/LoginPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/game/GamePrefabs.h"
#include "content/ui/Style.h"

#include "Scripts/UI/UI_LoginPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;

void BuildLoginPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    // Opaque and a tap target: the menu waits behind until the player has logged in.
    auto* cover = go.AddComponent<ui::Image>();
    cover->SetSprite(GameArt().background);
    auto* panel = go.AddComponent<UI_LoginPanel>();

    style::Label(root, "title", "珠光宝气", {{0.5f, 0.5f}, {0, 460}, {900, 150}},
                 style::TextRole::Display);
    style::Caption(root, "subtitle", "落珠合成 · 串起你的手串",
                   {{0.5f, 0.5f}, {0, 330}, {800, 60}});
    ui::Image* card = style::Panel(root, "card", {{0.5f, 0.5f}, {0, -120}, {780, 460}});
    engine::Transform* c = card->transform();
    style::Body(c, "hint", "登录后即可保存进度、领取奖励", {{0.5f, 1.0f}, {0, -80}, {700, 60}});
    panel->loginBtn = style::PrimaryButton(c, panels::kLoginBtn, "发行平台账号登录",
                                           {{0.5f, 0.0f}, {0, 150}, {600, 150}});
    style::Caption(c, "note", "登录即表示同意用户协议与隐私政策",
                   {{0.5f, 0.0f}, {0, 60}, {700, 50}});
}

}  // namespace

// Made on the first call and kept, so the returned reference stays valid between calls.
const engine::Prefab& LoginPanelPrefab() {
    static const engine::Prefab prefab{panels::kLoginPanelName, BuildLoginPanel};
    return prefab;
}

}  // namespace content
