#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress.
// Every curve starts at 0 and ends at 1; back and elastic overshoot in between.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress of `t` (clamped to [0, 1]) along `ease`.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
