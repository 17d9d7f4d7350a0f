#pragma once
// Engine: owns the scenes, the lifecycle, routines, time, random numbers and the
// facility slots, and runs one frame per Frame() call:
//   1 input and platform notifications   2 fixed steps (OnPhysicsStep, world step, contacts)
//   3 OnStart, then OnUpdate             4 routines and delayed calls
//   5 tweens and animators               6 OnLateUpdate
//   7 UI layout, render, audio           8 deferred destruction, pending scene activation
// One engine lives at a time; Engine::Current() reaches it.

#include "engine/app/Clock.h"
#include "engine/app/Systems.h"
#include "engine/app/Time.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <memory>

namespace engine {

class PrefsStore;
/// Defined with PrefsStore, so this header needs only the declaration.
struct PrefsStoreDeleter {
    void operator()(PrefsStore* store) const;
};

struct EngineSettings {
    std::filesystem::path dataDir = Application::DefaultDataPath();
    uint32_t seed = 5489u;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

class Engine {
public:
    Engine(std::unique_ptr<FrameClock> clock, EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    /// Runs one frame (see the phases above).
    void Frame();

    Lifecycle& lifecycle() { return lifecycle_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    TimeState& time() { return time_; }
    Random& random() { return random_; }
    FrameClock& clock() { return *clock_; }
    const EngineSettings& settings() const { return settings_; }
    DeviceServices& device() { return *device_; }
    /// The preference store in the data directory, opened on first use.
    PrefsStore& prefs();

    void Install(std::unique_ptr<InputSystem> s) { input_ = std::move(s); }
    void Install(std::unique_ptr<PhysicsSystem> s) { physics_ = std::move(s); }
    void Install(std::unique_ptr<AnimationSystem> s) { animation_ = std::move(s); }
    void Install(std::unique_ptr<UiSystem> s) { ui_ = std::move(s); }
    void Install(std::unique_ptr<RenderSystem> s) { render_ = std::move(s); }
    void Install(std::unique_ptr<AudioSystem> s) { audio_ = std::move(s); }
    void Install(std::unique_ptr<DeviceServices> s) { device_ = std::move(s); }
    InputSystem& input() { return *input_; }
    PhysicsSystem& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    UiSystem& ui() { return *ui_; }
    RenderSystem& render() { return *render_; }
    AudioSystem& audio() { return *audio_; }

    /// Asks the loop to end after this frame; OnApplicationQuit runs first.
    void RequestQuit();
    bool quitRequested() const { return quitRequested_; }
    /// Queues a pause/resume notification for the start of the next frame.
    void NotifyPause(bool paused);
    /// Between a delivered pause and its resume game time stands still (deltaTime 0, no
    /// fixed steps); unscaled time, audio and drawing go on.
    bool applicationPaused() const { return applicationPaused_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    int targetFrameRate() const { return targetFrameRate_; }
    /// Frames per second the app loop aims at; 0 or less means as fast as possible.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    void AdvanceTime();
    void RunFixedSteps();
    void DeliverPlatformEvents(const PlatformEvents& events);

    static inline Engine* current_ = nullptr;

    EngineSettings settings_;
    std::unique_ptr<FrameClock> clock_;
    TimeState time_;
    Random random_;
    Lifecycle lifecycle_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<PrefsStore, PrefsStoreDeleter> prefs_;
    PlatformEvents queued_;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int targetFrameRate_ = -1;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool applicationPaused_ = false;
};

}  // namespace engine
