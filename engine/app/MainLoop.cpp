#include "engine/app/MainLoop.h"

#include "engine/app/Engine.h"

namespace engine {

int64_t RunMainLoop(Engine& engine, const LoopOptions& options) {
    int64_t frames = 0;
    double next = engine.clock().Now();
    while (!engine.quitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
        int fps = engine.targetFrameRate();
        next += fps > 0 ? 1.0 / fps : options.defaultFrameTime;
        engine.clock().SleepUntil(next);
        double now = engine.clock().Now();
        if (now > next + 0.25) next = now;  // fell far behind (a breakpoint, a stall): do not race
        if (options.runFrame)
            options.runFrame(engine);
        else
            engine.Frame();
        ++frames;
        if (options.afterFrame) options.afterFrame(frames);
    }
    return frames;
}

}  // namespace engine
