#pragma once
// Lifecycle: the one place that runs behaviours' hooks and keeps their bookkeeping:
// creation order, pending starts, builds that defer hooks, deferred destruction.
// Owned by the Engine; game code reaches it through GameObject, Behaviour and the
// free functions Destroy / DestroyImmediate.

#include "engine/core/Object.h"
#include "engine/scene/ContactPhase.h"

#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
struct Contact;

/// Destroys at the end of the frame: OnDisable (if live) then OnDestroy on every
/// behaviour, children first; routines stop. Refs read null from then on.
void Destroy(Object* object);
/// The same, at once.
void DestroyImmediate(Object* object);

class Lifecycle {
  public:
    Lifecycle() = default;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // Builds: objects created between Begin and End are born together at the outermost End.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Frame phases, called by the Engine in order.
    void RunPhysicsStep();
    void RunStartsAndUpdates();
    void RunLateUpdates();
    void DeliverPause(bool paused);
    void DeliverQuit();
    void FlushDestroyed();

    /// One behaviour's contact hook, for dispatchers that keep their own listener lists
    /// (the physics world); the caller checks that the behaviour is live.
    static void CallContactHook(Behaviour& behaviour, ContactPhase phase, const Contact& contact);
    /// False once the behaviour's class has shown it has no contact hook of its own.
    static bool HearsContacts(const Behaviour& behaviour);
    /// Whether a live behaviour would act on a Stay now (Behaviour::WantsContactStay).
    static bool WantsContactStay(const Behaviour& behaviour, bool settling);

    void RequestDestroy(Object* object);
    void DestroyNow(Object* object);
    /// Destroys every root of `scene` at once (a scene unload).
    void DestroyScene(Scene& scene);

    size_t behaviourCount() const { return behaviours_.size() - holes_; }

    // Called by GameObject / Behaviour.
    void OnObjectCreated(GameObject* go);
    void OnComponentAttached(GameObject* go, Component* c);
    void OnBehaviourDestroyed(Behaviour* b);
    void RefreshBehaviour(Behaviour* b);
    void RefreshActive(GameObject* go);

  private:
    void RunStarts();
    void Birth(GameObject* go);
    void RunDestroyHooks(GameObject* go);
    void RunDestroyHooks(Behaviour* b);
    void DestroyObjects(const std::vector<GameObject*>& objects);
    void DestroyComponent(Component* c);
    void Compact();
    /// Calls one per-frame hook on the live, started behaviours of its list, in creation
    /// order, and drops those whose class turns out to have no such hook.
    template <class F>
    void RunFrameHook(int hook, F&& call);

    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> unborn_;
    std::vector<Behaviour*> behaviours_;  ///< creation order; null where destroyed
    size_t holes_ = 0;
    /// Per frame hook (Behaviour::FrameHook): the behaviours that may have one of their
    /// own, in creation order; null where destroyed or found to have none.
    std::vector<Behaviour*> hookLists_[3];
    size_t hookHoles_[3] = {};
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
};

}  // namespace engine
