/*
 * Builds and samples keyframe tracks. Curves and events are put in time order as they are added,
 * which the binary searches here rely on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

glm::vec4 PropertyCurve::Evaluate(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after time; the two checks above guarantee that it exists and has a key before
    // it. Where two keys share a time, the later one takes over from that moment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == AnimatedProperty::Active) return a.value;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * EvaluateEase(a.ease, t);
}

PropertyCurve& AnimationClip::AddCurve(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves_.push_back(PropertyCurve{std::move(path), property, std::move(keys)});
    // The reference lasts only until the next AddCurve, which may reallocate the vector.
    return curves_.back();
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
    AnimationEvent e{time, std::move(functionName), std::move(stringParameter), 0.0f};
    // Inserting after equal times keeps events that share a time in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

}  // namespace engine
