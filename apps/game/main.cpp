// beadmerge: picks the backends and starts the boot scene.

#include "AppOptions.h"

#include "apps/autoplay/Autoplay.h"
#include "apps/autoplay/BootTiming.h"
#include "apps/autoplay/DropRecorder.h"
#include "apps/autoplay/DropReplay.h"
#include "apps/autoplay/FirstStart.h"
#include "apps/autoplay/FrameFigures.h"
#include "content/Content.h"
#include "content/GameSettings.h"
#include "content/art/ArtCache.h"
#include "content/boot/BootScene.h"
#include "engine/app/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/EntryPoint.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"
#include "engine/render/Multisampling.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/Font.h"
#include "engine/time/Clock.h"
#include "sandbox/SandboxScene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {
// Taken while the program loads, as near to process start as the program can see.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

constexpr const char* kArtCacheFile = "artCache.bin";

// Earlier builds kept the art cache among the saves, where its 17 MB could crowd them out
// on a small disk; it lives in the cache folder now, and the old copy can go.
void RemoveCacheFromDataDir(const std::filesystem::path& dataDir) {
    const std::filesystem::path old = dataDir / kArtCacheFile;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(old, ec))) return;
    if (std::filesystem::remove(old, ec))
        engine::Log::Info("beadmerge: the old art cache {} is removed from the data directory",
                          old.string());
}

// Windowed: a GL window with SDL input. Headless: no display; pixels only when screenshots
// were asked for (software GL costs tens of milliseconds a frame), else the null device.
void InstallBackends(engine::Engine& engine, const AppOptions& options) {
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    std::unique_ptr<engine::RenderDevice> device;
    // --stats draws every frame, headless too, so there is something to count.
    if (!options.headless || options.screenshotsDir || options.stats) {
        engine::GlesSettings gl;
        gl.window.visible = !options.headless;
        gl.window.width = options.windowWidth;
        gl.window.height = options.windowHeight;
        gl.samples = options.msaa.value_or(engine::Multisampling::Setting());
        device = engine::SceneRenderer::CreateDevice(gl);
    }
    bool window = device && device->drawsPixels() && !options.headless;
    auto renderer = std::make_unique<engine::SceneRenderer>(std::move(device));
    if (options.screenshotsDir) renderer->SetScreenshotDirectory(*options.screenshotsDir);
    renderer->drawOnlyForScreenshots = options.headless && !options.stats;
    engine.Install(std::move(renderer));
    if (options.autoplay || options.replayDrops)
        engine.Install(std::make_unique<engine::InputSimulator>());  // the bot's finger
    else if (window)
        engine.Install(std::make_unique<engine::SdlInput>());
    else if (!options.headless)
        engine::Log::Warning("beadmerge: no window could be opened; running without one");
}
engine::InputSimulator& Finger(engine::Engine& engine) {
    return static_cast<engine::InputSimulator&>(engine.input());
}

/// The clock's ticks folded to 32 bits and mixed (splitmix64), so that near launch times
/// give unrelated seeds.
uint32_t SeedFromClock() {
    uint64_t z = static_cast<uint64_t>(engine::Clock::UtcNowTicks()) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

/// Asks for <screenshots>/<name>.png of the next frame drawn (headless draws only those).
void Screenshot(const AppOptions& options, const std::string& name) {
    if (options.screenshotsDir && engine::SceneRenderer::Current())
        engine::SceneRenderer::Current()->RequestScreenshot(name);
}

/// One line for a frame the device drew: what it cost the GPU.
void PrintFrameStats(int64_t frame) {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return;
    const engine::FrameStats& s = renderer->stats();
    if (s.drawCalls == 0) return;  // nothing drawn (headless frames between screenshots)
    std::printf("stats: frame %lld draw_calls %d triangles %lld instances %d ui_vertices %d\n",
                static_cast<long long>(frame), s.drawCalls, static_cast<long long>(s.triangles),
                s.instances, s.uiVertices);
}

/// Each game's drops as <dir>/game-<n>.txt; a file that cannot be written is reported.
void WriteRecordedDrops(const std::filesystem::path& dir, const autoplay::AutoplayRun& run,
                        uint32_t seed) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (size_t i = 0; i < run.drops.size(); ++i) {
        const std::filesystem::path file = dir / ("game-" + std::to_string(i + 1) + ".txt");
        std::ofstream out(file);
        out << autoplay::FormatDrops(run.drops[i], "game " + std::to_string(i + 1) +
                                                       " of the bot, seed " + std::to_string(seed));
        if (!out) engine::Log::Error("beadmerge: cannot write {}", file.string());
    }
}

int RunAutoplay(engine::Engine& engine, const AppOptions& options) {
    autoplay::AutoplayOptions autoplay;
    autoplay.games = options.games;
    autoplay.recordDrops = options.recordDrops.has_value();
    autoplay.screenshot = [&options](const std::string& moment) { Screenshot(options, moment); };
    if (options.stats) autoplay.afterFrame = PrintFrameStats;
    // Each line as its game ends, so that long runs can be followed (scripts/soak).
    autoplay.onGame = [](int index, const autoplay::GameSummary& game) {
        std::printf("%s\n", autoplay::FormatGameLine(index, game).c_str());
        std::fflush(stdout);
    };
    autoplay::AutoplayRun run = autoplay::RunAutoplay(engine, Finger(engine), autoplay);
    std::printf("%s\n", autoplay::FormatFramesLine(run.frames).c_str());
    std::printf("%s\n", autoplay::FormatAutoplayTotal(run.games).c_str());
    if (options.recordDrops) WriteRecordedDrops(*options.recordDrops, run, *options.seed);
    return run.stopped.empty() ? 0 : 1;
}

int RunReplay(engine::Engine& engine, const AppOptions& options) {
    std::string error;
    auto drops = autoplay::ReadDrops(*options.replayDrops, error);
    if (!drops) {
        std::fprintf(stderr, "beadmerge: %s\n", error.c_str());
        return 2;
    }
    // On a fresh data directory the first-start panels cover the menu: passed as a player would.
    autoplay::PassFirstStartPanels(engine, Finger(engine));
    autoplay::ReplayResult result = autoplay::RunDropReplay(
        engine, Finger(engine), *drops,
        options.stats ? std::function<void(int64_t)>(PrintFrameStats) : nullptr);
    if (options.screenshotsDir) {  // one more frame, drawn for the picture
        Screenshot(options, "replay-end");
        autoplay::StepFrame(engine);
    }
    std::printf("%s\n", autoplay::FormatReplayLine(result).c_str());
    return 0;
}

int RunWindowOrFrames(engine::Engine& engine, const AppOptions& options) {
    engine::LoopOptions loop;
    loop.maxFrames = options.frames;
    autoplay::FrameFigures figures;
    if (options.stats) {
        loop.afterFrame = PrintFrameStats;
        loop.runFrame = [&figures](engine::Engine& e) { figures.TimeFrame(e); };
    }
    int64_t frames = engine::RunMainLoop(engine, loop);
    if (options.stats) std::printf("%s\n", autoplay::FormatFramesLine(figures).c_str());
    if (options.screenshotsDir) {
        engine::SceneRenderer::Current()->RequestScreenshot("last-frame");
        engine::SceneRenderer::Current()->Render();
    }
    engine::Log::Info("beadmerge: ran {} frames ({:.2f} s of game time), data in {}", frames,
                      engine.time().time, engine.settings().dataDir.string());
    return 0;
}

int RunTimeBoot(engine::Engine& engine) {
    const autoplay::BootTiming timing = autoplay::TimeBoot(engine, kProcessStart);
    std::printf("%s\n", autoplay::FormatBootLine(timing).c_str());
    return timing.frame < 0 ? 1 : 0;
}

int Run(engine::Engine& engine, const AppOptions& options) {
    if (!options.sandbox && content::BootFailed()) return 1;
    if (options.timeBoot) return RunTimeBoot(engine);
    if (options.autoplay) return RunAutoplay(engine, options);
    if (options.replayDrops) return RunReplay(engine, options);
    return RunWindowOrFrames(engine, options);
}

/// The console's level: the flag, else the environment variable, else info.
void SetLogLevel(const AppOptions& options) {
    engine::LogLevel level = engine::LogLevel::Info;
    if (const char* text = std::getenv(kLogLevelVariable); text && *text) {
        if (auto fromEnvironment = ParseLogLevel(text))
            level = *fromEnvironment;
        else
            std::fprintf(stderr, "beadmerge: %s=%s is not debug, info, warning or error\n",
                         kLogLevelVariable, text);
    }
    engine::Log::SetConsoleLevel(options.logLevel.value_or(level));
}

/// The bot and the replay change the saves of the directory they play on: a player's own
/// one only when asked for, and then said once.
void WarnOnPlayersData(const AppOptions& options, const std::filesystem::path& dir) {
    if (options.dataDir || !(options.autoplay || options.replayDrops)) return;
    engine::Log::Warning(
        "beadmerge: {} plays on the default data directory {} and changes its saves; pass "
        "--data with a temporary directory to keep them apart",
        options.autoplay ? "--autoplay" : "--replay-drops", dir.string());
}

/// --help, --version and --man answer and end the run; false when none was asked for.
bool AnswerAboutItself(const AppOptions& options) {
    if (!cli::AnswerAbout(options.about, AppManual(), std::cout)) return false;
    if (options.about.help)
        std::cout << "\nthe data directory here: "
                  << engine::Application::DefaultDataPath().string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::EngineSettings settings = content::GameSettings();
    engine::AppIdentity::Declare(settings.app);  // before anything logs or reads the environment
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    std::string error;
    auto options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "beadmerge: %s\n%s\n(beadmerge --help says what each flag does)\n",
                     error.c_str(), cli::FormatUsage(AppManual()).c_str());
        return 2;
    }
    if (AnswerAboutItself(*options)) return 0;
    SetLogLevel(*options);

    // The font lookup reads the system's font configuration: a worker does it while the
    // engine and the boot start (the first label waits for it if it must).
    engine::WorkerPool::Shared().Submit(
        [] { engine::Font::Default(); });  // a missing font is reported now
    settings.dataDir =
        options->dataDir.value_or(engine::Application::DefaultDataPath(settings.app.name));
    // Without --seed every launch plays its own game; the seed is logged so it can be replayed.
    const bool seedFromClock = !options->seed;
    if (seedFromClock) options->seed = SeedFromClock();
    settings.seed = *options->seed;
    engine::Log::Info("random seed {}{}", settings.seed, seedFromClock ? " from the clock" : "");
    WarnOnPlayersData(*options, settings.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(settings.dataDir, ec);
    if (ec) {
        engine::Log::Error("cannot create the data directory {}: {}", settings.dataDir.string(),
                           ec.message());
        return 1;
    }

    // Headless runs use a virtual clock: every frame is exactly one frame long, so a run
    // is as fast as the machine allows and repeatable for a given seed.
    std::unique_ptr<engine::FrameClock> clock;
    if (options->headless)
        clock = std::make_unique<engine::VirtualClock>();
    else
        clock = std::make_unique<engine::RealClock>();
    engine::Engine engine(std::move(clock), settings);
    // The layout follows the window's shape: a tall phone or a square window is filled,
    // with no bars; headless runs draw the shape --window names. A host that sizes the
    // window itself (a page's canvas) gives the shape.
    glm::ivec2 window{options->windowWidth, options->windowHeight};
    if (!options->headless) window = engine::GlWindow::HostSize().value_or(window);
    const glm::ivec2 screen =
        engine::Letterbox::ShapedLike(window, {engine::Screen::width(), engine::Screen::height()});
    engine::Screen::SetSize(screen.x, screen.y);
    InstallBackends(engine, *options);
    // Headless runs keep the null device: their virtual clock runs faster than real time.
    if (!options->headless) engine::InstallSdlAudio(engine);
    if (options->sandbox) {
        sandbox::RegisterSandboxScene(engine.scenes());
        engine.scenes().LoadSceneNow(sandbox::kSandboxScene);
    } else {
        // Boot's pictures as the last start painted them, when they are still good.
        content::ArtCache::Boot().Open(
            options->cacheDir.value_or(engine::Application::DefaultCachePath()) / kArtCacheFile);
        RemoveCacheFromDataDir(settings.dataDir);
        content::RegisterScenes(engine.scenes());
        engine.scenes().LoadSceneNow(content::kBootScene);
    }
    const int exitCode = Run(engine, *options);
    content::ArtCache::Boot()
        .FinishSaving();  // a first start's pictures reach the cache however short the run
    // However the run ended (window closed, frames done, bot or replay finished), the quit
    // hooks run once: timers and anything saved on quit reach the data directory.
    engine.RequestQuit();
    return exitCode;
}
