#pragma once
// Harness: a headless engine for tests and autoplay, with a virtual clock (60 frames per
// second by default), a fixed seed, a temporary persistent data directory (removed
// afterwards), captured log and recorded device calls.
//
//   engine::testing::Harness h;
//   h.engine().scenes().Register("Board", BuildBoard);
//   h.LoadScene("Board");
//   h.RunFor(2.0f);
//   EXPECT_NE(h.Find("GameRoot/Canvas/layer02/UI_MainPanel/startGameBtn"), nullptr);

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/GlesDevice.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::testing {

struct HarnessOptions {
    uint32_t seed = 12345u;
    int framesPerSecond = 60;
    /// Console output below this level is dropped (the capture still sees everything).
    LogLevel consoleLevel = LogLevel::Warning;
    /// Use this persistent data directory instead of a fresh temporary one, and leave it in
    /// place afterwards: a second harness on the same directory is the game started again.
    std::filesystem::path dataDir{};
    /// Draw every frame with the GL device on SDL's offscreen driver (no display needed),
    /// so Screenshot() has pixels. Without GL it falls back to the null device, logged.
    bool renderWithGl = false;
    /// Samples per pixel of the GL device's frame buffers (0: none).
    int samples = GlesSettings{}.samples;
};

class Harness {
  public:
    /// Every harness after this call runs `app` (its identity, screen and defaults; the
    /// data directory and seed stay the harness's): a test program of an app states it once,
    /// before its first test. Also declares the app's identity.
    static void UseApp(EngineSettings app);

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine& engine() { return *engine_; }
    VirtualClock& clock() { return *clock_; }
    const LogCapture& log() const { return log_; }
    LogCapture& log() { return log_; }
    RecordingDeviceServices& device() { return *device_; }
    /// The input backend: touches and text for the coming frames.
    InputSimulator& input() { return *input_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    float frameTime() const { return 1.0f / static_cast<float>(options_.framesPerSecond); }

    /// Advances the clock by one frame time and runs a frame, n times.
    void RunFrames(int n);
    /// Runs as many frames as `seconds` takes at the frame rate (at least one).
    void RunFor(float seconds);
    /// Runs `seconds` in frames of `frame` seconds each (the last one shorter), letting a
    /// frame count that long for this call only: cool-downs and animations in a few frames.
    void RunInLongFrames(float seconds, float frame);
    /// Runs frames until `done()` is true or `maxSeconds` passed; returns done().
    template <class F>
    bool RunUntil(F&& done, float maxSeconds = 10.0f) {
        int limit = static_cast<int>(maxSeconds * static_cast<float>(options_.framesPerSecond)) + 1;
        for (int i = 0; i < limit && !done(); ++i) RunFrames(1);
        return done();
    }

    /// Writes the last frame's screen as a PNG (needs renderWithGl); false with a log line.
    bool Screenshot(const std::filesystem::path& path);

    /// Replaces the active scene now.
    bool LoadScene(const std::string& name) { return engine_->scenes().LoadSceneNow(name); }

    /// An object by path from a root of a loaded scene: "GameRoot/Canvas/layer02/UI_MainPanel".
    /// The active scene is searched before the persistent one; inactive objects count.
    GameObject* Find(std::string_view path);

    // UI, through the real input path (the simulator's fingers reach the UI's event system).
    // Each finds the object by path, acts on the centre of its rectangle on screen and runs
    // the frames the gesture takes; false (with a log line) when the object is missing or
    // has no rectangle on a canvas.
    bool Tap(std::string_view path);
    bool PressAndHold(std::string_view path, float seconds);
    bool Drag(std::string_view path, glm::vec2 delta, int frames = 10);
    /// The text of the UI text on (or under) the object; empty when there is none.
    std::string TextOf(std::string_view path);
    /// Active, on an enabled canvas, not faded out by colour or group, and on screen.
    bool IsVisible(std::string_view path);

  private:
    void InstallGlRenderer();

    HarnessOptions options_;
    LogCapture log_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = true;
    VirtualClock* clock_ = nullptr;
    RecordingDeviceServices* device_ = nullptr;
    InputSimulator* input_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
