#include "engine/testing/Harness.h"

#include "engine/core/AppIdentity.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine::testing {

namespace {
EngineSettings& AppSettings() {
    static EngineSettings settings;
    return settings;
}

std::filesystem::path MakeTempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (AppIdentity::Current().name + "-test-XXXXXX"))
            .string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary data directory");
    return pattern;
}
}  // namespace

void Harness::UseApp(EngineSettings app) {
    AppIdentity::Declare(app.app);
    AppSettings() = std::move(app);
}

Harness::Harness(HarnessOptions options)
    : options_(options),
      dataDir_(options_.dataDir.empty() ? MakeTempDir() : options_.dataDir),
      ownsDataDir_(options_.dataDir.empty()) {
    std::filesystem::create_directories(dataDir_);
    Log::SetConsoleLevel(options_.consoleLevel);
    auto clock = std::make_unique<VirtualClock>();
    clock_ = clock.get();
    EngineSettings settings = AppSettings();
    settings.dataDir = dataDir_;
    settings.seed = options_.seed;
    engine_ = std::make_unique<Engine>(std::move(clock), settings);
    auto device = std::make_unique<RecordingDeviceServices>();
    device_ = device.get();
    engine_->Install(std::move(device));
    auto input = std::make_unique<InputSimulator>();
    input_ = input.get();
    engine_->Install(std::move(input));
    if (options_.renderWithGl) InstallGlRenderer();
}

void Harness::InstallGlRenderer() {
    // The 0 keeps a driver already set in the environment. It must run before CreateDevice, since
    // SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // never reach for a display from a test
    GlesSettings settings;
    settings.window.visible = false;
    settings.samples = options_.samples;
    engine_->Install(std::make_unique<SceneRenderer>(SceneRenderer::CreateDevice(settings)));
}

bool Harness::Screenshot(const std::filesystem::path& path) {
    SceneRenderer* renderer = SceneRenderer::Current();
    if (!renderer) {
        Log::Error("Harness::Screenshot: no renderer; construct the harness with renderWithGl");
        return false;
    }
    return renderer->Screenshot(path);
}

Harness::~Harness() {
    // The engine goes first, so nothing in it still uses the data directory when that is removed.
    // A failed removal is ignored because a destructor must not throw.
    engine_.reset();
    std::error_code ignored;
    if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ignored);
    Log::SetConsoleLevel(LogLevel::Debug);
}

void Harness::RunFrames(int n) {
    const double dt = 1.0 / options_.framesPerSecond;
    for (int i = 0; i < n; ++i) {
        clock_->Advance(dt);
        engine_->Frame();
    }
}

void Harness::RunFor(float seconds) {
    int frames =
        static_cast<int>(std::ceil(seconds * static_cast<float>(options_.framesPerSecond) - 1e-3f));
    RunFrames(frames < 1 ? 1 : frames);
}

void Harness::RunInLongFrames(float seconds, float frame) {
    float& longest = engine_->time().maximumDeltaTime;
    const float before = longest;
    // The engine's cap on frame time is raised, never lowered, then put back after the loop. With
    // seconds 1 and frame 0.4 the steps are 0.4, 0.4 and 0.2; frame must be above zero for the
    // loop to end.
    longest = std::max(frame, before);
    for (float left = seconds; left > 1e-4f; left -= frame) {
        clock_->Advance(std::min(left, frame));
        engine_->Frame();
    }
    longest = before;
}

GameObject* Harness::Find(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* found = nullptr;
    engine_->scenes().ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.rootObjects()) {
            if (found || root->name != rootName || root->isBeingDestroyed()) continue;
            found = rest.empty() ? root.get() : root->Find(rest);
        }
    });
    return found;
}

}  // namespace engine::testing
