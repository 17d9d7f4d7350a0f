#pragma once
// The app's frame loop: paces frames to the target frame rate on the engine's clock and
// ends on quit or after a number of frames.

#include <cstdint>
#include <functional>

namespace engine {

class Engine;

struct LoopOptions {
    int64_t maxFrames = -1;  ///< -1 runs until quit
    /// Frame length when no target frame rate is set (a virtual clock needs one).
    double defaultFrameTime = 1.0 / 60.0;
    /// Called after each frame with the number of frames run so far (the app's --stats).
    std::function<void(int64_t)> afterFrame;
    /// Runs one frame in place of engine.Frame() (the app's --stats times it).
    std::function<void(Engine&)> runFrame;
};

/// Returns the number of frames run.
int64_t RunMainLoop(Engine& engine, const LoopOptions& options);

}  // namespace engine
