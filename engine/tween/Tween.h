#pragma once
// Tween: a handle to one tween, and the factories that make them. A new tween plays from
// the next frame's animation phase, from the value its property has then, with out-quad
// easing unless told otherwise. It holds its target as a Ref and is killed silently once
// the target is destroyed.
//
//   Tween::Scale(icon->transform(), 0.0f, 0.6f).SetEase(Ease::InBack).SetDelay(0.2f);
//   Tween::Counter(scoreText, 0, 57, 2.0f, false);
//   Tween::Fill(bar, 0.5f, 0.3f).OnComplete([] { ... });

#include "engine/tween/ColorTarget.h"
#include "engine/tween/FillTarget.h"
#include "engine/tween/FluentTween.h"
#include "engine/tween/RectTarget.h"
#include "engine/tween/TextTarget.h"
#include "engine/tween/ValueTween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>

namespace engine {

class Transform;

class Tween final : public FluentTween<Tween> {
  public:
    using FluentTween::FluentTween;

    // Transforms. Rotations are Euler angles in degrees, so 360 turns once around.
    static Tween Move(Transform* target, const glm::vec3& worldPosition, float duration);
    static Tween LocalMove(Transform* target, const glm::vec3& localPosition, float duration);
    static Tween Scale(Transform* target, const glm::vec3& localScale, float duration);
    static Tween Scale(Transform* target, float uniformScale, float duration);
    static Tween Rotate(Transform* target, const glm::vec3& worldEulerDegrees, float duration);
    static Tween LocalRotate(Transform* target, const glm::vec3& localEulerDegrees, float duration);

    // UI rectangles.
    static Tween AnchorPos(RectTarget* target, const glm::vec2& anchoredPosition, float duration);
    static Tween SizeDelta(RectTarget* target, const glm::vec2& sizeDelta, float duration);

    // Graphics.
    static Tween Color(ColorTarget* target, const glm::vec4& rgba, float duration);
    /// Alpha only; the colour's RGB stays.
    static Tween Fade(ColorTarget* target, float alpha, float duration);
    static Tween Fill(FillTarget* target, float fillAmount, float duration);

    // Text.
    /// Counts from `from` to `to`, e.g. 1,234 with separators.
    static Tween Counter(TextTarget* target, int64_t from, int64_t to, float duration,
                         bool thousandsSeparators);
    /// Types `text` in over `duration`; with rich text the tags are not typed.
    static Tween TypeText(TextTarget* target, std::string text, float duration,
                          bool richText = true);

    /// Any value with + - and * float, through a getter and a setter. `owner` (may be null)
    /// ties the tween's life to an object.
    template <class T>
    static Tween To(Object* owner, std::function<T()> getter, std::function<void(const T&)> setter,
                    const T& endValue, float duration) {
        auto node = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue);
        node->SetTarget(owner);
        return Launch(std::move(node), duration);
    }
    /// Calls `callback` after `seconds` (a tween with nothing to animate).
    static Tween DelayedCall(float seconds, std::function<void()> callback,
                             Object* owner = nullptr);

    /// Kills every tween targeting `target`; returns how many.
    static int KillTweensOf(const Object* target, bool complete = false);

    /// Starts from `value` instead of the property's value at start (same type as the end).
    template <class T>
    Tween& From(const T& value) {
        if (auto* typed = dynamic_cast<ValueTween<T>*>(node_.get())) {
            typed->SetFrom(value);
        } else if (node_) {
            ReportFromMismatch();
        }
        return *this;
    }

    /// Registers `node` with the running engine's tween runner.
    static Tween Launch(std::shared_ptr<TweenNode> node, float duration);

  private:
    static void ReportFromMismatch();
};

}  // namespace engine
