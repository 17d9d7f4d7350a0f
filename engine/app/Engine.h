#pragma once
// Engine: owns the scenes, the lifecycle, routines, time, random numbers and the
// facility slots, and runs one frame per Frame() call:
//   1 input and platform notifications   2 fixed steps (OnPhysicsStep, world step, contacts)
//   3 OnStart, then OnUpdate             4 routines and delayed calls
//   5 tweens and animators               6 OnLateUpdate
//   7 UI layout, render, audio           8 deferred destruction, pending scene activation
// One engine lives at a time; Engine::Current() reaches it. The modules below never do:
// the engine hands them its time (Time), scene services (SceneContext), installed systems
// (FrameServices) and app services (ApplicationHost) while it lives.

#include "engine/app/EngineSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Systems.h"
#include "engine/io/BackgroundFileWriter.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace engine {

class PrefsStore;
/// Defined with PrefsStore, so this header needs only the declaration.
struct PrefsStoreDeleter {
    void operator()(PrefsStore* store) const;
};

class Engine final : public ApplicationHost {
  public:
    /// Declares the settings' app (AppIdentity) as the running one.
    Engine(std::unique_ptr<FrameClock> clock, EngineSettings settings = {});
    ~Engine() override;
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
    DeviceServices& device() override { return *device_; }
    /// The preference store in the data directory, opened on first use.
    PrefsStore& prefs() override;
    const std::filesystem::path& dataDir() const override { return settings_.dataDir; }
    /// Atomic file writes off the frame; what is pending when the engine ends is written.
    BackgroundFileWriter& fileWriter() { return *fileWriter_; }

    void Install(std::unique_ptr<InputSystem> s) { Replace(input_, std::move(s)); }
    void Install(std::unique_ptr<PhysicsSystem> s) { Replace(physics_, std::move(s)); }
    void Install(std::unique_ptr<AnimationSystem> s) { Replace(animation_, std::move(s)); }
    void Install(std::unique_ptr<UiSystem> s) { Replace(ui_, std::move(s)); }
    void Install(std::unique_ptr<RenderSystem> s) { Replace(render_, std::move(s)); }
    void Install(std::unique_ptr<AudioSystem> s) { Replace(audio_, std::move(s)); }
    void Install(std::unique_ptr<DeviceServices> s) { device_ = std::move(s); }
    InputSystem& input() { return *input_; }
    PhysicsSystem& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    UiSystem& ui() { return *ui_; }
    RenderSystem& render() { return *render_; }
    AudioSystem& audio() { return *audio_; }

    /// Asks the loop to end after this frame; OnApplicationQuit runs first.
    void RequestQuit() override;
    bool quitRequested() const { return quitRequested_; }
    /// Queues a pause/resume notification for the start of the next frame.
    void NotifyPause(bool paused) override;
    /// Between a delivered pause and its resume game time stands still (deltaTime 0, no
    /// fixed steps); unscaled time, audio and drawing go on.
    bool applicationPaused() const { return applicationPaused_; }

    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }
    void SetScreenSize(int width, int height) override {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    int defaultMultisampling() const override { return settings_.multisampling; }

    int targetFrameRate() const override { return targetFrameRate_; }
    /// Frames per second the app loop aims at; 0 or less means as fast as possible.
    void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }

  private:
    /// Swaps in a system; the one it replaces is gone from the services before it ends.
    template <class System>
    void Replace(std::unique_ptr<System>& slot, std::unique_ptr<System> system) {
        std::unique_ptr<System> replaced = std::exchange(slot, std::move(system));
        FileSystems();
    }
    /// Takes a system out of its slot and the services, then ends it.
    template <class System>
    void Retire(std::unique_ptr<System>& slot) {
        Replace(slot, std::unique_ptr<System>());
    }
    /// Files every installed system anew, in slot order.
    void FileSystems();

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
    SceneContext sceneContext_{lifecycle_, scenes_, routines_};
    FrameServices services_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<PrefsStore, PrefsStoreDeleter> prefs_;
    std::unique_ptr<BackgroundFileWriter> fileWriter_ = std::make_unique<BackgroundFileWriter>();
    PlatformEvents queued_;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int targetFrameRate_ = -1;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool applicationPaused_ = false;
};

}  // namespace engine
