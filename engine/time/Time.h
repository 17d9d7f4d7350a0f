#pragma once
// Frame time. Game time (`time`, `deltaTime`) follows timeScale and stands still while
// the application is paused; the unscaled values do neither. Times are kept in double so
// that long runs do not lose precision.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;  ///< scaled game time since start
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;  ///< scaled length of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;  ///< a longer frame counts as this long
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Read access for game code: Time::deltaTime() and friends. The engine that drives the
/// frame binds its state here while it lives.
class Time {
  public:
    /// The frame time the accessors read (null: none; reading then is a bug).
    static void Bind(TimeState* state);
    static TimeState& state();

    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static uint64_t frameCount();
};

}  // namespace engine
