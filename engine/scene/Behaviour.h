#pragma once
// Behaviour: a component with lifecycle hooks, routines and delayed calls.
//
// The engine calls the non-virtual entry points in Lifecycle, which keep the bookkeeping
// and then call the protected hooks below, so an override cannot skip the base's work.
// Order of hooks for one behaviour:
//   OnCreate (first time its object is active) -> OnEnable -> OnStart (before the first
//   OnUpdate) -> OnUpdate/OnLateUpdate/OnPhysicsStep each frame -> OnDisable -> OnDestroy.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContactPhase.h"

#include <functional>

namespace engine {

struct Contact;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    /// Disabling stops OnUpdate and runs OnDisable; it does not stop routines.
    void SetEnabled(bool value);
    /// Enabled, on an object active in the hierarchy, and OnEnable has run.
    bool isActiveAndEnabled() const { return live_; }

    /// Runs the routine at once up to its first suspension; it then lives until it ends,
    /// is stopped, or this behaviour is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;
    /// Calls `fn` after `seconds` of scaled game time (a routine of this behaviour).
    RoutineHandle CallLater(float seconds, std::function<void()> fn);

  protected:
    Behaviour() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The base's per-frame and contact hooks tell the class's type that it has none of its
    // own, so the frame stops calling them on every bead of a pile.
    virtual void OnUpdate() { NoteQuietHook(FrameHook::Update); }
    virtual void OnLateUpdate() { NoteQuietHook(FrameHook::LateUpdate); }
    virtual void OnPhysicsStep() { NoteQuietHook(FrameHook::PhysicsStep); }
    virtual void OnContactEnter(const Contact&) { NoteQuietContact(ContactPhase::Enter); }
    virtual void OnContactStay(const Contact&) { NoteQuietContact(ContactPhase::Stay); }
    virtual void OnContactExit(const Contact&) { NoteQuietContact(ContactPhase::Exit); }
    /// Asked just before a continuing contact is built for this behaviour: false only when
    /// its OnContactStay would do nothing with one now (a throttled check between its
    /// intervals). When every listener of a collider says so, the Stay is neither built nor
    /// delivered; `settling` is the Stay's Contact::settling. A question only: it may be
    /// asked more than once for one Stay and must change nothing.
    virtual bool WantsContactStay(bool /*settling*/) const { return true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    /// The hooks the frame calls on every live behaviour; Lifecycle keeps a list for each.
    enum FrameHook { Update, LateUpdate, PhysicsStep, kFrameHooks };
    static uint32_t QuietBit(FrameHook hook) { return 1u << hook; }
    void NoteQuietHook(FrameHook hook) const {
        if (type()) type()->NoteQuietHook(QuietBit(hook));
    }
    bool IsQuietHook(FrameHook hook) const { return type() && type()->IsQuietHook(QuietBit(hook)); }
    static uint32_t QuietBit(ContactPhase phase) {
        return 1u << (kFrameHooks + static_cast<int>(phase));
    }
    void NoteQuietContact(ContactPhase phase) const {
        if (type()) type()->NoteQuietHook(QuietBit(phase));
    }
    /// True once the class is known to have no contact hook of its own, in any phase.
    bool DeafToContacts() const {
        return type() &&
               type()->IsQuietHook(QuietBit(ContactPhase::Enter) | QuietBit(ContactPhase::Stay) |
                                   QuietBit(ContactPhase::Exit));
    }

    friend class Lifecycle;
    friend class GameObject;
    bool enabled_ = true;
    bool created_ = false;  ///< OnCreate has run
    bool live_ = false;     ///< OnEnable has run and OnDisable not since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;  ///< OnDestroy has run (or is running)
    size_t registryIndex_ = 0;
    size_t hookIndex_[kFrameHooks] = {};  ///< place in Lifecycle's list of each hook
    int routineCount_ = 0;
};

}  // namespace engine
