#pragma once
// How the local ad network behaves. Deployment reads these from the settings file; tests
// and autoplay use Instant().

namespace taku {

struct StandInSettings {
    /// Seconds from the request (or the last show) until a placement's video is ready.
    float loadDelaySeconds = 2.0f;
    /// Length of a video in seconds; the reward is earned when it has played to the end.
    float videoSeconds = 15.0f;
    /// Chance in [0, 1] that a load finds a video; a miss is retried after the load delay.
    float fillRate = 1.0f;
    /// Every load fails (no fill at all).
    bool alwaysFail = false;
    /// Close the video by itself once it has paid, as if the player tapped close.
    bool closeWhenDone = false;

    /// Ready at once, plays for no time and closes itself: a show pays on the next frames.
    static StandInSettings Instant() { return {0.0f, 0.0f, 1.0f, false, true}; }
};

}  // namespace taku
