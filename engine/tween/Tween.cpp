#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TextCounterTween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TypeTextTween.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

template <class T, class Owner, class Get, class Set>
Tween Property(Owner* target, const T& end, float duration, const char* what, Get get, Set set) {
    if (!target) {
        Log::Error("tween {}: the target is null", what);
        return Tween();
    }
    Ref<Owner> ref(target);
    // The lambdas dereference the Ref without a test of their own. They depend on SetTarget below,
    // which lets TweenNode::GoTo check the target before it touches the property.
    auto node = std::make_shared<ValueTween<T>>([ref, get] { return get(*ref); },
                                                [ref, set](const T& v) { set(*ref, v); }, end);
    node->SetTarget(target);
    return Tween::Launch(std::move(node), duration);
}

/// The Object behind an interface target, for the Ref that ties the tween's life to it.
Object* OwnerOf(const void* target, Object* object, const char* what) {
    if (!target) {
        Log::Error("tween {}: the target is null", what);
        return nullptr;
    }
    if (!object) Log::Error("tween {}: the target is not an engine Object", what);
    return object;
}

/// A tween of an interface target (ColorTarget, RectTarget, ...) through its getter and setter.
template <class T, class Target, class Get, class Set>
Tween Through(Target* target, const T& end, float duration, const char* what, Get get, Set set) {
    Object* owner = OwnerOf(target, target ? target->tweenOwner() : nullptr, what);
    if (!owner) return Tween();
    return Tween::To<T>(
        owner, [target, get] { return get(*target); },
        [target, set](const T& v) { set(*target, v); }, end, duration);
}

}  // namespace

// Requires a non-null node. A negative or NaN duration fails the comparison and becomes 0, which
// applies the end value on the first step after any delay.
Tween Tween::Launch(std::shared_ptr<TweenNode> node, float duration) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) return Tween();
    node->duration = duration > 0.0f ? duration : 0.0f;
    runner->Add(node);
    // The move has to come last, after the runner has been given the node.
    return Tween(std::move(node));
}

Tween Tween::Move(Transform* t, const glm::vec3& to, float d) {
    return Property(
        t, to, d, "Move", [](Transform& x) { return x.position(); },
        [](Transform& x, const glm::vec3& v) { x.SetPosition(v); });
}

Tween Tween::LocalMove(Transform* t, const glm::vec3& to, float d) {
    return Property(
        t, to, d, "LocalMove", [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalPosition(v); });
}

Tween Tween::Scale(Transform* t, const glm::vec3& to, float d) {
    return Property(
        t, to, d, "Scale", [](Transform& x) { return x.localScale(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalScale(v); });
}

Tween Tween::Scale(Transform* t, float uniform, float d) {
    return Scale(t, glm::vec3(uniform), d);
}

// Works on the three angles as a plain vector; no step here picks the shorter way round, so going
// from 350 to 10 is a change of -340, not +20.
Tween Tween::Rotate(Transform* t, const glm::vec3& to, float d) {
    return Property(
        t, to, d, "Rotate", [](Transform& x) { return x.eulerAngles(); },
        [](Transform& x, const glm::vec3& v) { x.SetEulerAngles(v); });
}

Tween Tween::LocalRotate(Transform* t, const glm::vec3& to, float d) {
    return Property(
        t, to, d, "LocalRotate", [](Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalEulerAngles(v); });
}

Tween Tween::AnchorPos(RectTarget* t, const glm::vec2& to, float d) {
    return Through(
        t, to, d, "AnchorPos", [](RectTarget& x) { return x.tweenAnchoredPosition(); },
        [](RectTarget& x, const glm::vec2& v) { x.SetTweenAnchoredPosition(v); });
}

Tween Tween::SizeDelta(RectTarget* t, const glm::vec2& to, float d) {
    return Through(
        t, to, d, "SizeDelta", [](RectTarget& x) { return x.tweenSizeDelta(); },
        [](RectTarget& x, const glm::vec2& v) { x.SetTweenSizeDelta(v); });
}

Tween Tween::Color(ColorTarget* t, const glm::vec4& to, float d) {
    return Through(
        t, to, d, "Color", [](ColorTarget& x) { return x.tweenColor(); },
        [](ColorTarget& x, const glm::vec4& c) { x.SetTweenColor(c); });
}

Tween Tween::Fade(ColorTarget* t, float alpha, float d) {
    return Through(
        t, alpha, d, "Fade", [](ColorTarget& x) { return x.tweenColor().a; },
        [](ColorTarget& x, const float& a) {
            glm::vec4 c = x.tweenColor();
            c.a = a;
            x.SetTweenColor(c);
        });
}

Tween Tween::Fill(FillTarget* t, float amount, float d) {
    return Through(
        t, amount, d, "Fill", [](FillTarget& x) { return x.tweenFill(); },
        [](FillTarget& x, const float& f) { x.SetTweenFill(f); });
}

Tween Tween::Counter(TextTarget* target, int64_t from, int64_t to, float d, bool separators) {
    Object* owner = OwnerOf(target, target ? target->tweenOwner() : nullptr, "Counter");
    if (!owner) return Tween();
    // The start is fixed by the argument, not read from the text. This node is no ValueTween, so
    // calling From on the handle reports a mismatch and changes nothing.
    auto node = std::make_shared<TextCounterTween>(target, from, to, separators);
    node->SetTarget(owner);
    return Launch(std::move(node), d);
}

Tween Tween::TypeText(TextTarget* target, std::string text, float d, bool richText) {
    Object* owner = OwnerOf(target, target ? target->tweenOwner() : nullptr, "TypeText");
    if (!owner) return Tween();
    // The text is moved into the node, so it must not be read after this.
    auto node = std::make_shared<TypeTextTween>(target, std::move(text), richText);
    node->SetTarget(owner);
    return Launch(std::move(node), d);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> callback, Object* owner) {
    float unused = 0.0f;
    auto node =
        std::make_shared<ValueTween<float>>([] { return 0.0f; }, [](const float&) {}, unused);
    node->SetTarget(owner);
    node->ease = Ease::Linear;
    // The callback occupies the node's completion slot: calling OnComplete on the returned handle
    // replaces it. A plain Kill or the owner's destruction drops the call, while Complete runs it
    // early.
    node->onComplete = std::move(callback);
    // The wait is the tween's duration, so a SetDelay adds to it: 2 seconds with a delay of 1
    // fires after 3.
    return Launch(std::move(node), seconds);
}

int Tween::KillTweensOf(const Object* target, bool complete) {
    TweenRunner* runner = TweenRunner::Current();
    return runner ? runner->KillTweensOf(target, complete) : 0;
}

// Reached, for example, by From(0) on a float tween, where From(0.0f) would match. The tween keeps
// its own start value and plays on.
void Tween::ReportFromMismatch() {
    Log::Error("tween From: the value's type differs from the tween's");
}

}  // namespace engine
