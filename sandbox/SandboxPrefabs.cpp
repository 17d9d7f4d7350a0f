#include "sandbox/SandboxPrefabs.h"

#include "sandbox/SandboxArt.h"
#include "sandbox/SandboxEnemy.h"

#include "Frame/02_Manager/07_UI/UICollectiveItemTween.h"
#include "Frame/02_Manager/07_UI/UIDamageText.h"
#include "Frame/02_Manager/07_UI/UIHealthBar.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sandbox {

namespace {

namespace ui = engine::ui;
using namespace VeskStudio::Frame;

/// World units per canvas unit of the small world-space canvases.
constexpr float kWorldPerCanvas = 20.0f / 1920.0f;

std::shared_ptr<engine::Sprite> Solid(glm::vec4 color) {
    return std::make_shared<engine::Sprite>(engine::Texture::Solid(color), 1.0f);
}

ui::RectTransform* WorldCanvas(engine::GameObject& go, glm::vec2 size) {
    // The health bar's object already has a RectTransform and keeps it, along with its parent; the
    // damage text's object has its transform replaced.
    auto* rect = dynamic_cast<ui::RectTransform*>(go.transform());
    if (!rect) rect = go.ReplaceTransform<ui::RectTransform>();
    rect->SetSizeDelta(size);
    // At 20 / 1920 a 140 by 30 bar comes out about 1.46 by 0.31 world units.
    rect->SetLocalScale(glm::vec3(kWorldPerCanvas));
    go.AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::World;
    return rect;
}

void BuildHealthBar(engine::GameObject& enemy) {
    ui::RectTransform* rect = WorldCanvas(
        *ui::RectTransform::Create("HealthBar", enemy.transform())->gameObject(), {140.0f, 30.0f});
    auto* back = ui::RectTransform::Create("Back", rect);
    back->Stretch();
    back->gameObject()->AddComponent<ui::Image>()->color = glm::vec4(0.1f, 0.1f, 0.12f, 0.85f);
    auto* fillRect = ui::RectTransform::Create("Fill", rect);
    fillRect->Stretch(4.0f);
    auto* fill = fillRect->gameObject()->AddComponent<ui::Image>();
    fill->SetSprite(Solid({0.35f, 0.85f, 0.4f, 1.0f}));
    fill->type = ui::Image::Type::Filled;
    auto* numRect = ui::RectTransform::Create("Num", rect);
    numRect->Place({0.5f, 0.5f}, {0.0f, 34.0f}, {160.0f, 40.0f});
    auto* num = numRect->gameObject()->AddComponent<ui::Text>();
    num->fontSize = 30.0f;
    num->alignment = ui::TextAlignment::MiddleCenter;
    auto* bar = rect->gameObject()->AddComponent<_02_Manager::UIHealthBar>();
    bar->offset = 0.95f;
    bar->target = &enemy;
    bar->lowHealthLine = 0.3f;
    bar->lowHealthSprite = Solid({0.95f, 0.3f, 0.25f, 1.0f});
    bar->rectTransform = rect;
    enemy.GetComponent<SandboxEnemy>()->healthBar = bar;
}

void BuildEnemy(engine::GameObject& go) {
    // Painted once and shared by every enemy built here.
    static const auto look = Disc({0.86f, 0.3f, 0.34f, 1.0f});
    go.AddComponent<engine::SpriteRenderer>(look);
    go.transform()->SetLocalScale(glm::vec3(1.0f));
    auto* stat = go.AddComponent<_03_System::_03_Stat::CharacterStat>();
    stat->MaxHP.Init(60.0f, stat);
    stat->Defence.Init(2.0f, stat);
    // Current health is a field of its own and has to be set to match MaxHP. A hit of 12 then
    // leaves 48 / 60 = 0.8 of the bar.
    stat->CurrentHP = 60.0f;
    auto* enemy = go.AddComponent<SandboxEnemy>();
    enemy->stat = stat;
    // Comes last because the bar is stored in the SandboxEnemy added above.
    BuildHealthBar(go);
}

std::shared_ptr<engine::AnimationClip> DamageClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "UIDamageTextClip";
    clip->length = 0.8f;
    clip->AddCurve("Label", engine::AnimatedProperty::AnchoredPosition,
                   {{0.0f, {0, 0, 0, 0}, engine::Ease::OutQuad}, {0.8f, {0, 90, 0, 0}}});
    clip->AddCurve("Label", engine::AnimatedProperty::LocalScale,
                   {{0.0f, {0.6f, 0.6f, 1, 0}, engine::Ease::OutBack},
                    {0.15f, {1.2f, 1.2f, 1, 0}},
                    {0.8f, {1, 1, 1, 0}}});
    clip->AddCurve("Label", engine::AnimatedProperty::Alpha,
                   {{0.0f, {1, 0, 0, 0}}, {0.55f, {1, 0, 0, 0}}, {0.8f, {0, 0, 0, 0}}});
    clip->AddEvent(0.8f, "BackToPool");
    return clip;
}

void BuildDamageText(engine::GameObject& go) {
    WorldCanvas(go, {300.0f, 120.0f});
    // The curves move this child and not the root, which leaves the root's position free for
    // placing the number in the world.
    auto* label = ui::RectTransform::Create("Label", go.transform());
    label->Stretch();
    auto* text = label->gameObject()->AddComponent<ui::Text>();
    text->fontSize = 64.0f;
    text->bold = true;
    text->alignment = ui::TextAlignment::MiddleCenter;
    auto* animator = go.AddComponent<engine::Animator>();
    static const auto clip = DamageClip();
    animator->AddState("UIDamageTextClip", clip);
    auto* number = go.AddComponent<_02_Manager::UIDamageText>();
    number->animator = animator;
    number->text = text;
    number->fireColor = {1.0f, 0.5f, 0.15f, 1.0f};
}

void BuildCoin(engine::GameObject& go) {
    static const auto look = Disc({1.0f, 0.8f, 0.2f, 1.0f});
    // The coin is a canvas element, so the plain transform gives way to a RectTransform before it
    // is placed.
    auto* rect = go.ReplaceTransform<ui::RectTransform>();
    rect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    auto* image = go.AddComponent<ui::Image>();
    image->SetSprite(look);
    // Coins in flight must not catch presses meant for the controls beneath them.
    image->raycastTarget = false;
    go.AddComponent<_02_Manager::UICollectiveItemTween>();
}

}  // namespace

// The prefab is a function static, as are the two below. The scene stores their addresses in the
// wave settings and the managers, so these objects must outlive the scene.
const engine::Prefab& EnemyPrefab() {
    static const engine::Prefab prefab{"Enemy", BuildEnemy};
    return prefab;
}

const engine::Prefab& DamageTextPrefab() {
    static const engine::Prefab prefab{"DamageText", BuildDamageText};
    return prefab;
}

const engine::Prefab& CoinPrefab() {
    static const engine::Prefab prefab{"Coin", BuildCoin};
    return prefab;
}

}  // namespace sandbox
