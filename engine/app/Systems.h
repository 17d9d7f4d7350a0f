#pragma once
// The slots where the engine's facilities plug into the frame. Each has a null
// implementation so the core runs alone; the physics, input, UI, render and audio
// modules install real ones with Engine::Install.

namespace engine {

class Engine;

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
};

class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    /// Frame phase 2, once per fixed step after the behaviours' OnPhysicsStep: push moved
    /// transforms, step the world by `dt`, pull transforms back, deliver contacts.
    virtual void Step(float dt) = 0;
};

class AnimationSystem {
public:
    virtual ~AnimationSystem() = default;
    /// Frame phase 5: tweens and animators.
    virtual void Advance(float deltaTime, float unscaledDeltaTime) = 0;
};

class UiSystem {
public:
    virtual ~UiSystem() = default;
    /// Frame phase 7, before rendering.
    virtual void Layout() = 0;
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
};

struct NullInput final : InputSystem {
    void Poll(PlatformEvents&) override {}
};
struct NullPhysics final : PhysicsSystem {
    void Step(float) override {}
};
struct NullAnimation final : AnimationSystem {
    void Advance(float, float) override {}
};
struct NullUi final : UiSystem {
    void Layout() override {}
};
struct NullRender final : RenderSystem {
    void Render() override {}
};
struct NullAudio final : AudioSystem {
    void Advance(float) override {}
};

}  // namespace engine
