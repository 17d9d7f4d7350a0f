/*
 * Keeps the keys sorted by time and interpolates between the two around the time asked for.
 */
#include "engine/render/Curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(float start, float end) {
    Curve c;
    c.AddKey(0.0f, start);
    c.AddKey(1.0f, end);
    return c;
}

void Curve::AddKey(float time, float value) {
    // A key at a time already present goes in before the older one.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Key& k, float t) { return k.time < t; });
    keys_.insert(at, {time, value});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 1.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above put hi past the first key, so lo exists. Keys (0, 2) and (1, 4) at 0.25
    // give 2.5.
    auto hi = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Key& k, float t) { return k.time < t; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0 ? (time - lo->time) / span : 0.0f;
    return lo->value + (hi->value - lo->value) * f;
}

}  // namespace engine
