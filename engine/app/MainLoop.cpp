#include "engine/app/MainLoop.h"

#include "engine/app/Engine.h"
#include "engine/platform/HostLoop.h"

#include <memory>

namespace engine {

int64_t RunMainLoop(Engine& engine, const LoopOptions& options) {
    // The host may call the frames after this returns (a browser never returns here), so
    // what they need is owned by the frame function itself.
    auto frames = std::make_shared<int64_t>(0);
    const bool paced = !HostLoop::HostDrivesFrames();  // else the host paces them
    auto next = std::make_shared<double>(engine.clock().Now());
    HostLoop::Callbacks loop;
    loop.frame = [&engine, options, frames, next, paced] {
        if (engine.quitRequested() || (options.maxFrames >= 0 && *frames >= options.maxFrames))
            return false;
        if (paced) {
            int fps = engine.targetFrameRate();
            *next += fps > 0 ? 1.0 / fps : options.defaultFrameTime;
            engine.clock().SleepUntil(*next);
            double now = engine.clock().Now();
            if (now > *next + 0.25)
                *next = now;  // fell far behind (a breakpoint, a stall): do not race
        }
        if (options.runFrame)
            options.runFrame(engine);
        else
            engine.Frame();
        ++*frames;
        if (options.afterFrame) options.afterFrame(*frames);
        return true;
    };
    HostLoop::Run(std::move(loop));
    return *frames;
}

}  // namespace engine
