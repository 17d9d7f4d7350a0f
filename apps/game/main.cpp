// beadmerge: picks the backends and starts the boot scene.

#include "AppOptions.h"

#include "content/Content.h"
#include "content/boot/BootScene.h"
#include "engine/app/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "beadmerge: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", kUsage);
        return 0;
    }

    engine::EngineSettings settings;
    if (options->dataDir) settings.dataDir = *options->dataDir;
    settings.seed = options->seed;
    std::error_code ec;
    std::filesystem::create_directories(settings.dataDir, ec);
    if (ec) {
        engine::Log::Error("cannot create the data directory {}: {}", settings.dataDir.string(), ec.message());
        return 1;
    }

    // Headless runs use a virtual clock: every frame is exactly one frame long, so a run
    // is as fast as the machine allows and repeatable for a given seed.
    std::unique_ptr<engine::FrameClock> clock;
    if (options->headless)
        clock = std::make_unique<engine::VirtualClock>();
    else
        clock = std::make_unique<engine::RealClock>();
    if (!options->headless)
        engine::Log::Info("no window backend in this build yet: running the frame loop without one");

    engine::Engine engine(std::move(clock), settings);
    content::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(content::kBootScene);
    if (content::BootFailed()) return 1;

    engine::LoopOptions loop;
    loop.maxFrames = options->frames;
    int64_t frames = engine::RunMainLoop(engine, loop);
    engine::Log::Info("beadmerge: ran {} frames ({:.2f} s of game time), data in {}", frames,
                      engine.time().time, settings.dataDir.string());
    return 0;
}
