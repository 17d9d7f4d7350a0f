#include "engine/app/Engine.h"

#include "engine/anim/AnimationPhase.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/HostStorage.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiPhase.h"

#include <algorithm>
#include <cassert>

namespace engine {

Engine::Engine(std::unique_ptr<FrameClock> clock, EngineSettings settings)
    : settings_(std::move(settings)),
      clock_(std::move(clock)),
      random_(settings_.seed),
      scenes_(lifecycle_),
      routines_(time_),
      input_(std::make_unique<NullInput>()),
      physics_(std::make_unique<PhysicsWorld>()),
      animation_(std::make_unique<AnimationPhase>()),
      ui_(std::make_unique<ui::UiPhase>()),
      render_(std::make_unique<NullRender>()),
      audio_(std::make_unique<NullAudioDevice>()),
      device_(std::make_unique<DeviceServices>()) {
    assert(current_ == nullptr && "only one Engine may live at a time");
    current_ = this;
    AppIdentity::Declare(settings_.app);
    if (settings_.dataDir.empty())
        settings_.dataDir = Application::DefaultDataPath(settings_.app.name);
    FileSystems();
    Time::Bind(&time_);
    SceneContext::Install(&sceneContext_);
    FrameServices::Install(&services_);
    ApplicationHost::Install(this);
    // A host that keeps the data directory elsewhere hears of every completed record write.
    SetAtomicWriteObserver(HostStorage::FileWritten);
    time_.fixedDeltaTime = settings_.fixedDeltaTime;
    time_.maximumDeltaTime = settings_.maximumDeltaTime;
    screenWidth_ = settings_.screenWidth;
    screenHeight_ = settings_.screenHeight;
    lastClock_ = clock_->Now();
}

Engine::~Engine() {
    SetAtomicWriteObserver(nullptr);
    scenes_.UnloadAll();
    lifecycle_.FlushDestroyed();
    // After the last behaviour that could post: its pending writes still reach the disk.
    fileWriter_.reset();
    // Facilities go before the core they may refer to.
    Retire(audio_);
    Retire(render_);
    Retire(ui_);
    Retire(animation_);
    Retire(physics_);
    Retire(input_);
    ApplicationHost::Install(nullptr);
    FrameServices::Install(nullptr);
    SceneContext::Install(nullptr);
    Time::Bind(nullptr);
    current_ = nullptr;
}

void Engine::FileSystems() {
    services_.Clear();
    FrameSystem* systems[] = {input_.get(), physics_.get(), animation_.get(),
                              ui_.get(),    render_.get(),  audio_.get()};
    for (FrameSystem* system : systems)
        if (system) system->OnInstalled(services_);
}

Engine& Engine::Current() {
    assert(current_ && "no Engine is running: create one (or a testing::Harness) first");
    return *current_;
}

void Engine::Frame() {
    AdvanceTime();

    PlatformEvents events = std::exchange(queued_, {});
    input_->Poll(events);
    DeliverPlatformEvents(events);

    RunFixedSteps();
    lifecycle_.RunStartsAndUpdates();
    routines_.ResumeReady();
    animation_->Advance(time_.deltaTime, time_.unscaledDeltaTime);
    lifecycle_.RunLateUpdates();
    ui_->Layout();
    render_->Render();
    audio_->Advance(time_.unscaledDeltaTime);

    lifecycle_.FlushDestroyed();
    scenes_.EndOfFrame();
    HostLoop::FrameDone();
}

void Engine::AdvanceTime() {
    double now = clock_->Now();
    // The lower bound absorbs a clock that runs backwards, the upper one a long stall: after 3 s
    // with a maximum of 0.1, the frame advances 0.1 and the rest is dropped, from unscaled time as
    // well.
    double real = std::clamp(now - lastClock_, 0.0, static_cast<double>(time_.maximumDeltaTime));
    lastClock_ = now;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.unscaledTime += real;
    double scaled = applicationPaused_ ? 0.0 : real * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    fixedAccumulator_ += scaled;
}

void Engine::RunFixedSteps() {
    // Read once, so a changed value takes effect next frame; it must be above zero for the loop to
    // end. With 0.05 accumulated and a step of 0.02, two steps run and 0.01 carries over.
    const double step = time_.fixedDeltaTime;
    // A hair of tolerance so that frames summing to a whole step do not lose it to rounding.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.inFixedStep = true;
        lifecycle_.RunPhysicsStep();
        physics_->Step(static_cast<float>(step));
        time_.inFixedStep = false;
    }
}

void Engine::DeliverPlatformEvents(const PlatformEvents& events) {
    if (events.pauseChanged) {
        applicationPaused_ = events.paused;
        lifecycle_.DeliverPause(events.paused);
    }
    if (events.quitRequested) RequestQuit();
}

void Engine::RequestQuit() {
    if (quitDelivered_) return;
    // Set before delivery, so a quit handler that requests a quit again does not start a second
    // round.
    quitDelivered_ = true;
    quitRequested_ = true;
    lifecycle_.DeliverQuit();
}

void Engine::NotifyPause(bool paused) {
    // There is one slot, and the last call wins: a pause and a resume reported between two frames
    // deliver only the resume.
    queued_.pauseChanged = true;
    queued_.paused = paused;
}

void PrefsStoreDeleter::operator()(PrefsStore* store) const {
    delete store;
}

PrefsStore& Engine::prefs() {
    if (!prefs_) prefs_.reset(new PrefsStore(settings_.dataDir / PrefsStore::FileName));
    return *prefs_;
}

}  // namespace engine
