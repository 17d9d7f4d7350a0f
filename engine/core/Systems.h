#pragma once
// The slots where the engine's facilities plug into the frame. The engine starts with
// the real physics, animation and UI phases and the null audio device; input and render
// start null (no touches, no pixels) until the app or a test installs a backend with
// Engine::Install. Each installed system names itself in FrameServices under its own type
// (and anything it owns under theirs), so a module finds its system by the type it knows,
// and nothing here names a module above.

#include "engine/core/TypeKey.h"

#include <vector>

namespace engine {

/// The systems the running engine has installed, keyed by type; empty when no engine runs.
///
///   void PhysicsWorld::OnInstalled(FrameServices& s) { s.Put<PhysicsWorld>(this); }
///   PhysicsWorld* world = FrameServices::Installed<PhysicsWorld>();  // null if none
class FrameServices {
  public:
    /// Files `system` under T, replacing what T held.
    template <class T>
    void Put(T* system) {
        for (Slot& slot : slots_) {
            if (slot.key == KeyOf<T>()) {
                slot.system = system;
                return;
            }
        }
        slots_.push_back({KeyOf<T>(), system});
    }
    /// What was put under T, or null.
    template <class T>
    T* Find() const {
        for (const Slot& slot : slots_)
            if (slot.key == KeyOf<T>()) return static_cast<T*>(slot.system);
        return nullptr;
    }
    void Clear() { slots_.clear(); }

    /// The running engine's system of type T, or null when no engine runs or none is put.
    template <class T>
    static T* Installed() {
        return current_ ? current_->Find<T>() : nullptr;
    }
    /// The running engine's services, or null when none runs.
    static FrameServices* Current() { return current_; }
    /// The engine, when it starts (its services) and stops (null).
    static void Install(FrameServices* services) { current_ = services; }

  private:
    struct Slot {
        TypeKey key;
        void* system;
    };
    // A handful of systems: a linear search beats any map here.
    std::vector<Slot> slots_;
    static inline FrameServices* current_ = nullptr;
};

/// What every frame slot's system shares: the engine tells it when it is installed.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    /// Puts this system (and what it owns) into the services under the types its module
    /// asks for; called on install and whenever the installed set changes.
    virtual void OnInstalled(FrameServices&) {}
};

/// What the platform reported this frame besides input.
struct PlatformEvents {
    bool quitRequested = false;
    bool pauseChanged = false;
    bool paused = false;
};

class InputSystem : public FrameSystem {
  public:
    /// Frame phase 1: gather this frame's touches and the platform's notifications.
    virtual void Poll(PlatformEvents& events) = 0;
};

class PhysicsSystem : public FrameSystem {
  public:
    /// Frame phase 2, once per fixed step after the behaviours' OnPhysicsStep: push moved
    /// transforms, step the world by `dt`, pull transforms back, deliver contacts.
    virtual void Step(float dt) = 0;
};

class AnimationSystem : public FrameSystem {
  public:
    /// Frame phase 5: tweens and animators.
    virtual void Advance(float deltaTime, float unscaledDeltaTime) = 0;
};

class UiSystem : public FrameSystem {
  public:
    /// Frame phase 7, before rendering.
    virtual void Layout() = 0;
};

class RenderSystem : public FrameSystem {
  public:
    /// Frame phase 7: draws the frame (the null device draws nothing).
    virtual void Render() = 0;
};

class AudioSystem : public FrameSystem {
  public:
    /// After rendering: advances playback (the null device by frame time).
    virtual void Advance(float unscaledDeltaTime) = 0;
};

struct NullInput final : InputSystem {
    void Poll(PlatformEvents&) override {}
};
struct NullRender final : RenderSystem {
    void Render() override {}
};

}  // namespace engine
