#include "content/panels/SCItemPrefabs.h"
#include "content/panels/PanelPaths.h"

#include "content/ui/Style.h"

#include "Scripts/UI/UI_PCText.h"
#include "Scripts/UI/UI_SCItem.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace content {

namespace {

namespace ui = engine::ui;

// The frame starts 18 below the card's top, so it ends at 268 of 330. That leaves 62 for the
// caption, which takes up 14 to 58 from the bottom.
constexpr float kPictureFrame = 250.0f;
// A bead reaches 92 + 29 = 121 from the centre, inside the frame's half-width of 125. Twelve beads
// stand about 47.6 apart, less than their size of 58, so neighbouring boxes overlap a little.
constexpr float kBeadPicture = 58.0f;
constexpr float kBeadRingRadius = 92.0f;
/// How far the floating text rises while it fades.
constexpr float kTextRise = 170.0f;

/// The card's body: a rounded surface that is also its button.
UI_SCItem& BuildCardBody(engine::GameObject& go, const char* caption) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {kSCItemWidth, kSCItemHeight});
    auto* face = go.AddComponent<ui::Image>();
    face->color = style::kSurface;
    face->cornerRadius = style::kHudRadius;
    face->shadow = 16.0f;
    face->shadowOffset = {0.0f, -6.0f};
    face->shadowColor = style::kShadow;
    auto* button = go.AddComponent<ui::Button>();
    button->targetGraphic = face;
    button->pressedColor = {0.92f, 0.86f, 0.86f, 1.0f};
    auto* item = go.AddComponent<UI_SCItem>();
    item->itemBtn = button;
    style::Panel(root, "frame", {{0.5f, 1.0f}, {0.0f, -18.0f}, glm::vec2(kPictureFrame)},
                 style::Surface::Inset);
    // Until the card is set: what kind of card it is; then the bracelet's own name.
    item->captionText = style::Caption(root, panels::sc_item::kCaption, caption,
                                       {{0.5f, 0.0f}, {0.0f, 14.0f}, {260.0f, 44.0f}});
    return *item;
}

void BuildSCItem(engine::GameObject& go) {
    UI_SCItem& item = BuildCardBody(go, "手串");
    engine::Transform* frame = go.Find("frame")->transform();
    auto* picture =
        style::Area(frame, "itemImage", {{0.5f, 0.5f}, {0, 0}, glm::vec2(kPictureFrame - 16.0f)})
            ->gameObject()
            ->AddComponent<ui::Image>();
    picture->raycastTarget = false;
    item.scType = UISCItemType::UNLOCKED;
    item.itemImage = picture;
}

void BuildSCItemDiy(engine::GameObject& go) {
    UI_SCItem& item = BuildCardBody(go, "我的手作");
    item.scType = UISCItemType::DIY;
    engine::Transform* frame = go.Find("frame")->transform();
    // Slot 0 at the bottom, then round the ring the way the workshop's desk runs.
    for (int i = 0; i < kSCItemBeadImages; ++i) {
        // i = 0 gives -90 degrees and the point (0, -92); i = 3 gives 0 degrees and (92, 0), so
        // the slots run anticlockwise with y upwards.
        const float a = glm::radians(-90.0f + 360.0f * static_cast<float>(i) / kSCItemBeadImages);
        const glm::vec2 at{kBeadRingRadius * std::cos(a), kBeadRingRadius * std::sin(a)};
        const std::string name = "bead" + std::to_string(i);
        auto* bead = style::Area(frame, name.c_str(), {{0.5f, 0.5f}, at, glm::vec2(kBeadPicture)})
                         ->gameObject()
                         ->AddComponent<ui::Image>();
        bead->raycastTarget = false;
        bead->color = glm::vec4(1.0f);
        item.scBallImages.emplace_back(bead);
    }
}

std::shared_ptr<engine::AnimationClip> MoveClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = UI_PCText::kMoveState;
    clip->length = UI_PCText::kLifeSeconds;
    clip->AddCurve("", engine::AnimatedProperty::AnchoredPosition,
                   {{0.0f, glm::vec4(0.0f), engine::Ease::OutCubic},
                    {UI_PCText::kLifeSeconds, glm::vec4(0.0f, kTextRise, 0.0f, 0.0f)}});
    // Fades in by 0.12, holds full opacity until 0.6, then fades out by the end of the clip.
    // kLifeSeconds has to stay above 0.6 for the keys to remain in time order.
    clip->AddCurve("", engine::AnimatedProperty::Alpha,
                   {{0.0f, glm::vec4(0.0f), engine::Ease::OutQuad},
                    {0.12f, glm::vec4(1.0f)},
                    {0.6f, glm::vec4(1.0f), engine::Ease::InQuad},
                    {UI_PCText::kLifeSeconds, glm::vec4(0.0f)}});
    return clip;
}

void BuildPCText(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 110.0f});
    auto* text = go.AddComponent<ui::Text>();
    text->fontSize = 72.0f;
    text->bold = true;
    text->color = style::Rgb(0xFFE3E6);
    text->alignment = ui::TextAlignment::MiddleCenter;
    text->raycastTarget = false;
    auto* animator = go.AddComponent<engine::Animator>();
    // The state name and the clip's length both come from UI_PCText, so a change there reaches the
    // animation as well.
    animator->AddState(UI_PCText::kMoveState, MoveClip());
    auto* floating = go.AddComponent<UI_PCText>();
    floating->text = text;
    floating->animator = animator;
}

}  // namespace

const engine::Prefab& SCItemPrefab() {
    static const engine::Prefab prefab{panels::kSCItemName, BuildSCItem};
    return prefab;
}

const engine::Prefab& SCItemDiyPrefab() {
    static const engine::Prefab prefab{panels::kSCItemDiyName, BuildSCItemDiy};
    return prefab;
}

const engine::Prefab& PCTextPrefab() {
    static const engine::Prefab prefab{panels::kPCTextName, BuildPCText};
    return prefab;
}

}  // namespace content
