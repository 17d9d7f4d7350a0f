#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationPhase.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/FillTarget.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Passing more whole loops than this in one step replays the events of only this many.
constexpr long kMaxLoopsPerStep = 2;

template <class I>
I* FirstComponent(GameObject* go) {
    for (const auto& c : go->components())
        if (auto* i = c->As<I>()) return i;
    return nullptr;
}

void ApplyProperty(GameObject* go, AnimatedProperty property, const glm::vec4& v) {
    Transform* t = go->transform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
            t->SetLocalPosition(glm::vec3(v));
            return;
        case AnimatedProperty::LocalScale:
            t->SetLocalScale(glm::vec3(v));
            return;
        case AnimatedProperty::LocalEulerAngles:
            t->SetLocalEulerAngles(glm::vec3(v));
            return;
        case AnimatedProperty::AnchoredPosition:
            if (auto* rt = t->As<ui::RectTransform>()) rt->SetAnchoredPosition(glm::vec2(v));
            return;
        case AnimatedProperty::Color:
            if (auto* c = FirstComponent<ColorTarget>(go)) c->SetTweenColor(v);
            return;
        case AnimatedProperty::Alpha:
            if (auto* c = FirstComponent<ColorTarget>(go)) {
                glm::vec4 color = c->tweenColor();
                color.a = v.x;
                c->SetTweenColor(color);
            }
            return;
        case AnimatedProperty::Fill:
            if (auto* f = FirstComponent<FillTarget>(go)) f->SetTweenFill(v.x);
            return;
        case AnimatedProperty::Active:
            go->SetActive(v.x > 0.5f);
            return;
    }
}

const PropertyCurve* MatchingCurve(const AnimationClip& clip, const PropertyCurve& like) {
    for (const PropertyCurve& c : clip.curves())
        if (c.path == like.path && c.property == like.property) return &c;
    return nullptr;
}

}  // namespace

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                        float stateSpeed) {
    if (!clip) {
        Log::Error("Animator '{}': state '{}' has no clip",
                   gameObject() ? gameObject()->name : name, name);
        return;
    }
    if (defaultState_.empty()) defaultState_ = name;
    // Map nodes do not move and none is erased, so the state pointers in current_ and previous_
    // stay valid. Replacing the state being played swaps its clip and speed while its time runs
    // on.
    states_[name] = State{std::move(clip), stateSpeed};
    // Added to an animator that is already running with nothing to play: play it.
    if (isActiveAndEnabled() && !current_.state) Play(name);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        Log::Error("Animator '{}': no state named '{}'", gameObject()->name, state);
        return;
    }
    previous_ = {};
    fadeLength_ = 0.0f;
    current_ = Playing{state, &it->second, normalizedTime * it->second.clip->length};
    // Play itself fires nothing and leaves the pose alone; events at the start time wait for the
    // next Step.
    pendingStartEvents_ = true;
    ++playSerial_;
}

void Animator::CrossFade(const std::string& state, float seconds) {
    if (!current_.state || seconds <= 0.0f) {
        Play(state);
        return;
    }
    // Copied first, because Play clears previous_ and overwrites current_. For an unknown name
    // Play changes nothing, and the name check below then skips the fade.
    Playing from = current_;
    Play(state);
    if (current_.name != state) return;
    previous_ = from;
    fadeLength_ = seconds;
    fadeTime_ = 0.0f;
}

void Animator::SetEventHandler(const std::string& functionName, EventHandler handler) {
    handlers_[functionName] = std::move(handler);
}

float Animator::normalizedTime() const {
    if (!current_.state) return 0.0f;
    const float length = current_.state->clip->length;
    return length > 0.0f ? current_.time / length : 1.0f;
}

bool Animator::finished() const {
    return current_.state && !current_.state->clip->loop &&
           current_.time >= current_.state->clip->length;
}

float Animator::ClipTime(const Playing& p) const {
    const AnimationClip& clip = *p.state->clip;
    if (clip.length <= 0.0f) return 0.0f;
    // Only the sampled time wraps: 2.5 s into a 1 s clip samples at 0.5. The stored time keeps
    // growing, which normalizedTime and the loop counts in Step depend on.
    if (clip.loop) return std::fmod(p.time, clip.length);
    return std::min(p.time, clip.length);
}

void Animator::Advance(float deltaTime, float unscaledDeltaTime) {
    Step(unscaledTime ? unscaledDeltaTime : deltaTime);
}

void Animator::Step(float dt) {
    if (!current_.state) return;
    const State& state = *current_.state;
    const AnimationClip& clip = *state.clip;
    const float before = current_.time;
    const float after = before + dt * speed * state.speed;
    current_.time = after;
    if (previous_.state) {
        previous_.time += dt * speed * previous_.state->speed;
        // The fade runs on dt alone: speed changes how fast the clips move, not how long the blend
        // takes.
        fadeTime_ += dt;
        if (fadeTime_ >= fadeLength_) previous_ = {};
    }
    // The pose goes first, so handlers see the object at its new time and what they change is not
    // overwritten in this step.
    ApplyPose();
    const uint64_t serial = playSerial_;
    // Cleared before any event fires, because a handler that calls Play sets it again for the new
    // run.
    const bool includeStart = std::exchange(pendingStartEvents_, false);
    const float length = clip.length;
    if (!clip.loop || length <= 0.0f) {
        // Clamping both ends leaves an empty range once the clip is over, so events at its very
        // end do not repeat.
        FireEvents(clip, std::min(before, length), std::min(after, length), includeStart);
        return;
    }
    const long loopBefore = static_cast<long>(std::floor(before / length));
    const long loopAfter = static_cast<long>(std::floor(after / length));
    if (loopBefore == loopAfter) {
        FireEvents(clip, before - loopBefore * length, after - loopAfter * length, includeStart);
        return;
    }
    // Crossing a loop end splits the range. With a length of 1, going from 0.75 to 3.25 fires the
    // events after 0.75 up to 1, then two whole loops, then 0 to 0.25.
    FireEvents(clip, before - loopBefore * length, length, includeStart);
    const long whole = std::min(loopAfter - loopBefore - 1, kMaxLoopsPerStep);
    for (long i = 0; i < whole && serial == playSerial_; ++i) FireEvents(clip, 0.0f, length, true);
    if (serial == playSerial_) FireEvents(clip, 0.0f, after - loopAfter * length, true);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const uint64_t serial = playSerial_;
    for (const AnimationEvent& e : clip.events()) {
        // Open at from and closed at to, so an event on the border of two steps fires in only one
        // of them. includeFrom closes the lower end too, for the first step after Play and for
        // each new loop.
        const bool inside = (e.time > from || (includeFrom && e.time >= from)) && e.time <= to;
        if (!inside) continue;
        Deliver(e);
        if (serial != playSerial_ || !isActiveAndEnabled()) return;
    }
}

void Animator::Deliver(const AnimationEvent& event) {
    Ref<Animator> self(this);
    if (auto it = handlers_.find(event.functionName); it != handlers_.end() && it->second) {
        EventHandler handler = it->second;
        handler(event);
        if (!self) return;
    }
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : gameObject()->components())
        if (auto* b = c->As<Behaviour>(); b && c->As<AnimationEventReceiver>())
            receivers.emplace_back(b);
    for (const Ref<Behaviour>& r : receivers)
        if (r && r->isActiveAndEnabled()) r->As<AnimationEventReceiver>()->OnAnimationEvent(event);
}

void Animator::Sample() {
    if (current_.state) ApplyPose();
}

void Animator::ApplyPose() {
    const AnimationClip& clip = *current_.state->clip;
    const float t = ClipTime(current_);
    const float blend = previous_.state && fadeLength_ > 0.0f
                            ? std::clamp(fadeTime_ / fadeLength_, 0.0f, 1.0f)
                            : 1.0f;
    for (const PropertyCurve& curve : clip.curves()) {
        GameObject* target = curve.path.empty() ? gameObject() : gameObject()->Find(curve.path);
        if (!target) continue;
        glm::vec4 value = curve.Evaluate(t);
        // Active takes the new clip's value from the start of a fade, and so does a curve the old
        // clip lacks. For the others, at blend 0.25 an old value of 1 and a new one of 0 give
        // 0.75.
        if (blend < 1.0f && curve.property != AnimatedProperty::Active) {
            if (const PropertyCurve* old = MatchingCurve(*previous_.state->clip, curve))
                value = old->Evaluate(ClipTime(previous_)) +
                        (value - old->Evaluate(ClipTime(previous_))) * blend;
        }
        ApplyProperty(target, curve.property, value);
    }
}

void Animator::OnEnable() {
    if (AnimationPhase* phase = AnimationPhase::Current()) phase->Register(this);
    // A state already chosen is kept, so enabling again resumes where it stopped.
    if (!current_.state && !defaultState_.empty()) Play(defaultState_);
}

void Animator::OnDisable() {
    if (AnimationPhase* phase = AnimationPhase::Current()) phase->Unregister(this);
}

}  // namespace engine
