#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
TimeState* bound = nullptr;
}

void Time::Bind(TimeState* state) {
    bound = state;
}

// Bind must come first: with NDEBUG the assert disappears and a null pointer would be
// dereferenced.
TimeState& Time::state() {
    assert(bound && "no engine is running: create one (or a testing::Harness) first");
    return *bound;
}

float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(state().time);
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
double Time::timeAsDouble() {
    return state().time;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    state().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
uint64_t Time::frameCount() {
    return state().frameCount;
}

}  // namespace engine
