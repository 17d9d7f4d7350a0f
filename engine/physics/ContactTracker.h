#pragma once
// ContactTracker: turns each step's contact manifolds into OnContactEnter / Stay / Exit.
//
// A pair of colliders touches in a step when one of its manifold points has distance <= 0.
// Pairs are sorted by the two colliders' Id(), so delivery order is the same on every run.
// Each delivery re-checks that its pair still exists, so a collider that leaves the world
// during delivery (object deactivated, collider disabled or destroyed) gets nothing more in
// that step; its partners get an Exit once the step's other events are through.
// A pair at rest (each body asleep or static) costs nothing: it stays touching, and hears
// one Stay marked `settling` in the step it comes to rest, then none until a body wakes.

#include "engine/core/Object.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Lifecycle.h"

#include <cstdint>
#include <utility>
#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

class ContactTracker {
  public:
    /// A new step: listener lists are looked at afresh.
    void BeginStep() { ++step_; }
    /// Reads this step's manifolds. Nothing may run between this and Dispatch.
    void Collect(btDispatcher& dispatcher);
    /// Compares with the previous step's pairs and delivers the events.
    void Dispatch();
    /// Exits owed from collider removals since the last delivery.
    void DeliverPendingExits();
    /// `collider` left the world: its pairs end, and partners that knew of them get an Exit.
    void OnColliderRemoved(Collider& collider);

    bool idle() const { return pairs_.empty() && pendingExits_.empty(); }
    size_t pairCount() const { return pairs_.size(); }
    void Clear();

  private:
    struct Pair {
        uint64_t key = 0;  ///< lower collider Id in the high half
        Ref<Collider> a;   ///< the collider with the lower Id
        Ref<Collider> b;
        bool toldA = false;  ///< a has had its Enter
        bool toldB = false;
        bool dead = false;     ///< ended by a removal during delivery
        bool resting = false;  ///< at rest in the last step
    };
    struct Touch {
        uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool aListens = false;  ///< a has behaviours to tell
        bool bListens = false;
        bool resting = false;  ///< both bodies asleep, or one asleep on a static collider
        glm::vec3 relativeVelocity{0.0f};  ///< a's velocity minus b's
        /// This step's manifold, read for the details only once the pair is known to be
        /// told something (a pile at rest is not); valid until the first hook runs.
        const btPersistentManifold* manifold = nullptr;
        bool swapped = false;  ///< a is the manifold's body 1
        size_t pointCount = 0;
        std::array<ContactPoint, 4> points{};  ///< normals point from b towards a
    };
    struct Event {
        ContactPhase phase;
        uint32_t pair;   ///< into pairs_ (Enter, Stay) or ended_ (Exit)
        uint32_t touch;  ///< into touches_ (Enter, Stay)
        bool settling = false;
    };
    struct PendingExit {
        Ref<Collider> receiver;
        Contact contact;
    };

    void CopyDetails(Touch& touch);
    /// The details of every touch an event of this step tells about, before any hook runs.
    void CopyEventDetails();
    void SortTouches();
    void DiffWithPrevious();
    void Deliver(const Event& event);
    void DeliverTouch(Pair& pair, const Touch& touch, const Event& event, bool toA);
    void DeliverEnded(const Pair& pair, bool toA);
    /// Whether any of the receiver's live behaviours would act on a Stay now.
    bool WantsStay(Collider& receiver, bool settling);
    /// Calls the hook on the receiver's behaviours that are live now.
    void Notify(Collider& receiver, ContactPhase phase, const Contact& contact);

    std::vector<Pair> pairs_;  ///< committed, sorted by key
    std::vector<Pair> scratch_;
    std::vector<Pair> ended_;
    std::vector<Touch> touches_;                        ///< in manifold order
    std::vector<std::pair<uint64_t, uint32_t>> order_;  ///< (key, touch), sorted, unique
    std::vector<uint64_t> lastKeys_;                    ///< the keys order_ was made from
    std::vector<Event> events_;
    std::vector<PendingExit> pendingExits_;
    bool dispatching_ = false;
    uint64_t step_ = 0;  ///< counts steps; listener lists are checked once per step
};

}  // namespace engine
