#pragma once
// The slots where the engine's facilities plug into the frame. The engine starts with
// the real physics, animation and UI phases and the null audio device; input and render
// start null (no touches, no pixels) until the app or a test installs a backend with
// Engine::Install. FrameServices tells the modules what is installed, so a module finds
// its own system without reaching up to the engine.

namespace engine {

class TweenRunner;
// The modules' own systems, so each module can find its system without a type search.
class InputBackend;
class PhysicsWorld;
class AnimationPhase;
class AudioDevice;
namespace ui {
class UiPhase;
}

/// What the platform reported this frame besides input.
struct PlatformEvents {
    bool quitRequested = false;
    bool pauseChanged = false;
    bool paused = false;
};

class InputSystem {
  public:
    virtual ~InputSystem() = default;
    /// Frame phase 1: gather this frame's touches and the platform's notifications.
    virtual void Poll(PlatformEvents& events) = 0;
    /// This system as the input module's backend, or null when it is none.
    virtual InputBackend* asBackend() { return nullptr; }
};

class PhysicsSystem {
  public:
    virtual ~PhysicsSystem() = default;
    /// Frame phase 2, once per fixed step after the behaviours' OnPhysicsStep: push moved
    /// transforms, step the world by `dt`, pull transforms back, deliver contacts.
    virtual void Step(float dt) = 0;
    virtual PhysicsWorld* asWorld() { return nullptr; }
};

class AnimationSystem {
  public:
    virtual ~AnimationSystem() = default;
    /// Frame phase 5: tweens and animators.
    virtual void Advance(float deltaTime, float unscaledDeltaTime) = 0;
    /// The tweens this phase steps; null when it steps none.
    virtual TweenRunner* tweenRunner() { return nullptr; }
    virtual AnimationPhase* asPhase() { return nullptr; }
};

class UiSystem {
  public:
    virtual ~UiSystem() = default;
    /// Frame phase 7, before rendering.
    virtual void Layout() = 0;
    virtual ui::UiPhase* asPhase() { return nullptr; }
};

class RenderSystem {
  public:
    virtual ~RenderSystem() = default;
    /// Frame phase 7: draws the frame (the null device draws nothing).
    virtual void Render() = 0;
};

class AudioSystem {
  public:
    virtual ~AudioSystem() = default;
    /// After rendering: advances playback (the null device by frame time).
    virtual void Advance(float unscaledDeltaTime) = 0;
    virtual AudioDevice* asDevice() { return nullptr; }
};

struct NullInput final : InputSystem {
    void Poll(PlatformEvents&) override {}
};
struct NullRender final : RenderSystem {
    void Render() override {}
};

/// The systems the running engine has installed; null slots when no engine runs.
struct FrameServices {
    InputSystem* input = nullptr;
    PhysicsSystem* physics = nullptr;
    AnimationSystem* animation = nullptr;
    UiSystem* ui = nullptr;
    RenderSystem* render = nullptr;
    AudioSystem* audio = nullptr;

    /// The running engine's services, or null when none runs.
    static FrameServices* Current() { return current_; }
    /// The engine, when it starts (its services) and stops (null).
    static void Install(FrameServices* services) { current_ = services; }

  private:
    static inline FrameServices* current_ = nullptr;
};

}  // namespace engine
