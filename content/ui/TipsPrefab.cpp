#include "content/ui/TipsPrefab.h"

#include "content/ui/Style.h"

#include "Frame/02_Manager/07_UI/UITips.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace content {

namespace {

namespace ui = engine::ui;
using engine::AnimatedProperty;
using engine::Ease;

/// Where the pill rests, from the top of the screen: in the lower part, under a panel's
/// card; or, over the board, between the HUD and the game-over line, clear of the pile.
const glm::vec2 kRestPosition{0.0f, -1480.0f};
const glm::vec2 kHighRestPosition{0.0f, -330.0f};
const glm::vec2 kPillSize{840.0f, 124.0f};
constexpr float kSlide = 56.0f;

/// A screen taller than the reference shows the board with air above it, half the extra
/// height: the high rest moves down with the board, so it stays clear of the cat on its rim.
glm::vec2 HighRestPosition() {
    const float width = static_cast<float>(std::max(engine::Screen::width(), 1));
    const glm::vec2 reference = style::kReferenceResolution;
    const float canvasHeight = reference.x * static_cast<float>(engine::Screen::height()) / width;
    const float air = std::max(0.0f, canvasHeight - reference.y) * 0.5f;
    return kHighRestPosition - glm::vec2(0.0f, air);
}

std::shared_ptr<engine::AnimationClip> ShowClip(const char* name, glm::vec2 restPosition) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = kTipShowSeconds;
    const float held = kTipInSeconds + kTipHoldSeconds;
    const glm::vec4 rest(restPosition, 0.0f, 0.0f);
    const glm::vec4 below = rest - glm::vec4(0.0f, kSlide, 0.0f, 0.0f);
    const glm::vec4 above = rest + glm::vec4(0.0f, kSlide * 0.4f, 0.0f, 0.0f);
    clip->AddCurve("", AnimatedProperty::Alpha,
                   {{0.0f, glm::vec4(0.0f), Ease::OutQuad},
                    {kTipInSeconds, glm::vec4(1.0f), Ease::Linear},
                    {held, glm::vec4(1.0f), Ease::InQuad},
                    {kTipShowSeconds, glm::vec4(0.0f), Ease::Linear}});
    clip->AddCurve("", AnimatedProperty::AnchoredPosition,
                   {{0.0f, below, Ease::OutBack},
                    {kTipInSeconds, rest, Ease::Linear},
                    {held, rest, Ease::InQuad},
                    {kTipShowSeconds, above, Ease::Linear}});
    clip->AddEvent(0.0f, "StartShowAnimationEvent");
    clip->AddEvent(kTipShowSeconds, "EndShowAnimationEvent");
    return clip;
}

void BuildTips(engine::GameObject& go) {
    auto* rect = go.ReplaceTransform<ui::RectTransform>();
    rect->Place({0.5f, 1.0f}, kRestPosition, kPillSize);
    rect->SetPivot({0.5f, 0.5f});
    // First colour target on the object, so the clip's alpha fades the whole tip.
    auto* group = go.AddComponent<ui::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    auto* pill = go.AddComponent<ui::Image>();
    pill->color = style::kTip;
    pill->cornerRadius = kPillSize.y * 0.5f;
    pill->shadow = 20.0f;
    pill->shadowColor = style::kShadowAccent;
    pill->raycastTarget = false;

    ui::Text* info = style::Body(rect, panels::tips::kInfoText, "",
                                 {{0.5f, 0.5f}, {0.0f, 0.0f}, kPillSize - glm::vec2(64.0f, 16.0f)});
    info->color = style::kOnAccent;

    auto* animator = go.AddComponent<engine::Animator>();
    using VeskStudio::Frame::_02_Manager::UITips;
    animator->AddState(UITips::kShowState, ShowClip(UITips::kShowState, kRestPosition));
    animator->AddState(UITips::kShowHighState,
                       ShowClip(UITips::kShowHighState, HighRestPosition()));
    auto* tips = go.AddComponent<UITips>();
    tips->infoText = info;
    tips->animator = animator;
}

}  // namespace

const engine::Prefab& TipsPrefab() {
    static const engine::Prefab prefab{panels::tips::kName, BuildTips};
    return prefab;
}

}  // namespace content
