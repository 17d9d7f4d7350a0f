// ContactTracker.cpp — sections:
//   helpers · notifying · collecting touches · diffing steps · delivery · removed colliders

#include "engine/physics/ContactTracker.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <span>

namespace engine {

using bullet::ToGlm;

namespace {

// ---- helpers ----------------------------------------------------------------------------

uint64_t PairKey(const Collider* a, const Collider* b) {
    // Widening comes before the shift because shifting a 32-bit value by 32 is undefined. Ids 3
    // and 7 give 3 * 2^32 + 7, while 7 and 3 give another key, so callers pass the smaller id
    // first.
    return (static_cast<uint64_t>(a->Id()) << 32) | b->Id();
}

Contact ContactWith(Collider* other) {
    Contact contact;
    contact.collider = other;
    // A null other, destroyed before its Exit went out, leaves the contact's references empty.
    if (other) {
        contact.gameObject = other->gameObject();
        contact.rigidbody = other->attachedRigidbody();
    }
    return contact;
}

bool CanReceive(Collider* c) {
    return c && c->isInWorld();
}

}  // namespace

// Each collider keeps its listener behaviours, so a step with many contacts gathers
// nothing on the heap; the rule stays the lifecycle's: only behaviours live now hear it.
// ---- notifying --------------------------------------------------------------------------

void ContactTracker::Notify(Collider& receiver, ContactPhase phase, const Contact& contact) {
    // The list is a reference into the receiver and is rebuilt at most once per step, so later
    // calls in the same step cost only a comparison.
    const auto& listeners = receiver.ContactListeners(step_);
    if (listeners.empty()) return;
    // A hook may change the object's components or destroy the collider: work on a copy.
    std::array<Ref<Behaviour>, 8> few;
    // Up to eight listeners fit in the array above; only a ninth brings in a heap allocation.
    std::vector<Ref<Behaviour>> many;
    std::span<const Ref<Behaviour>> snapshot;
    if (listeners.size() <= few.size()) {
        std::copy(listeners.begin(), listeners.end(), few.begin());
        snapshot = {few.data(), listeners.size()};
    } else {
        many = listeners;
        snapshot = many;
    }
    for (const Ref<Behaviour>& ref : snapshot) {
        Behaviour* b = ref.Get();
        // Checked just before each call, since an earlier hook in this loop may have disabled or
        // destroyed this listener.
        if (b && b->isActiveAndEnabled()) Lifecycle::CallContactHook(*b, phase, contact);
    }
}

// Most Stays in a moving pile land between a listener's checks: asking first spares
// building the contact. When no live listener wants it, none would act on it, so skipping
// them all changes nothing.
bool ContactTracker::WantsStay(Collider& receiver, bool settling) {
    for (const Ref<Behaviour>& ref : receiver.ContactListeners(step_)) {
        const Behaviour* b = ref.Get();
        if (b && b->isActiveAndEnabled() && Lifecycle::WantsContactStay(*b, settling)) return true;
    }
    return false;
}

namespace {
// ---- collecting touches -----------------------------------------------------------------

bool Touching(const btPersistentManifold& manifold) {
    // Bullet also keeps points for shapes that are merely close, with a positive distance; those
    // do not count as touching.
    for (int p = 0; p < manifold.getNumContacts(); ++p)
        if (manifold.getContactPoint(p).getDistance() <= 0) return true;
    return false;
}

bool Asleep(const btCollisionObject& body) {
    return body.getActivationState() == ISLAND_SLEEPING;
}

/// Neither body can move this step: asleep, or asleep on something static.
bool AtRest(const btCollisionObject& b0, const btCollisionObject& b1) {
    // The last condition demands a sleeper, so two static bodies never count as resting. An awake
    // kinematic body is neither asleep nor static, so its pairs do not rest either.
    return (Asleep(b0) || b0.isStaticObject()) && (Asleep(b1) || b1.isStaticObject()) &&
           (Asleep(b0) || Asleep(b1));
}
}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touches_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        if (!Touching(*manifold)) continue;
        auto* c0 = static_cast<Collider*>(manifold->getBody0()->getUserPointer());
        auto* c1 = static_cast<Collider*>(manifold->getBody1()->getUserPointer());
        if (!c0 || !c1) continue;
        const bool swap = c1->Id() < c0->Id();
        Touch touch;
        touch.a = swap ? c1 : c0;
        touch.b = swap ? c0 : c1;
        touch.key = PairKey(touch.a, touch.b);
        touch.resting = AtRest(*manifold->getBody0(), *manifold->getBody1());
        touch.aListens = touch.a->HasContactListeners(step_);
        touch.bListens = touch.b->HasContactListeners(step_);
        touch.manifold = manifold;
        touch.swapped = swap;
        touches_.push_back(touch);
    }
}

void ContactTracker::CopyEventDetails() {
    for (const Event& event : events_) {
        if (event.phase == ContactPhase::Exit) continue;
        Touch& touch = touches_[event.touch];
        // The details are copied only for pairs someone will hear about.
        if (touch.manifold && (touch.aListens || touch.bListens)) CopyDetails(touch);
        touch.manifold = nullptr;
    }
}

void ContactTracker::CopyDetails(Touch& touch) {
    const btPersistentManifold& manifold = *touch.manifold;
    const float towardsA = touch.swapped ? -1.0f : 1.0f;  // Bullet's normal: body1 to body0
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& mp = manifold.getContactPoint(p);
        if (mp.getDistance() > 0 || touch.pointCount == touch.points.size()) continue;
        ContactPoint& cp = touch.points[touch.pointCount++];
        cp.point = ToGlm((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) * 0.5f);
        cp.normal = ToGlm(mp.m_normalWorldOnB) * towardsA;
        cp.separation = mp.getDistance();
    }
    touch.relativeVelocity =
        ToGlm(touch.a->body_->getLinearVelocity() - touch.b->body_->getLinearVelocity());
}

void ContactTracker::SortTouches() {
    // A resting pile keeps its manifolds in the same order from step to step: then last
    // step's order still holds.
    const bool sameAsLastStep =
        touches_.size() == lastKeys_.size() &&
        std::equal(touches_.begin(), touches_.end(), lastKeys_.begin(),
                   [](const Touch& t, uint64_t key) { return t.key == key; });
    // order_ holds positions in touches_, and an identical key sequence keeps every one of them
    // valid.
    if (sameAsLastStep) return;
    lastKeys_.clear();
    for (const Touch& t : touches_) lastKeys_.push_back(t.key);
    order_.clear();
    for (uint32_t i = 0; i < touches_.size(); ++i) order_.emplace_back(touches_[i].key, i);
    // Equal keys sort by position, which puts the earliest manifold of a pair first, the one that
    // unique keeps.
    std::sort(order_.begin(), order_.end());
    // Two shapes can share more than one manifold; the first one speaks for the pair.
    order_.erase(std::unique(order_.begin(), order_.end(),
                             [](const auto& x, const auto& y) { return x.first == y.first; }),
                 order_.end());
}

// ---- diffing steps ----------------------------------------------------------------------

void ContactTracker::DiffWithPrevious() {
    scratch_.clear();
    ended_.clear();
    events_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < order_.size()) {
        if (j == order_.size() || (i < pairs_.size() && pairs_[i].key < order_[j].first)) {
            ended_.push_back(pairs_[i++]);
            events_.push_back(
                {ContactPhase::Exit, static_cast<uint32_t>(ended_.size() - 1), 0, false});
            continue;
        }
        const uint32_t touch = order_[j++].second;
        const bool resting = touches_[touch].resting;
        ContactPhase phase = ContactPhase::Stay;
        bool settling = false;
        if (i < pairs_.size() && pairs_[i].key == touches_[touch].key) {
            const bool wasResting = pairs_[i].resting;
            scratch_.push_back(pairs_[i++]);
            scratch_.back().resting = resting;
            if (resting && wasResting) continue;  // at rest: nothing to say
            settling = resting;
        } else {
            phase = ContactPhase::Enter;
            Pair pair;
            pair.key = touches_[touch].key;
            pair.a = touches_[touch].a;
            pair.b = touches_[touch].b;
            pair.resting = resting;
            scratch_.push_back(pair);
        }
        events_.push_back({phase, static_cast<uint32_t>(scratch_.size() - 1), touch, settling});
    }
    pairs_.swap(scratch_);
}

// ---- delivery ---------------------------------------------------------------------------

void ContactTracker::Dispatch() {
    SortTouches();
    DiffWithPrevious();
    CopyEventDetails();
    dispatching_ = true;
    for (const Event& event : events_) Deliver(event);
    dispatching_ = false;
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.dead; }),
                 pairs_.end());
    DeliverPendingExits();
}

void ContactTracker::Deliver(const Event& event) {
    if (event.phase == ContactPhase::Exit) {
        DeliverEnded(ended_[event.pair], true);
        DeliverEnded(ended_[event.pair], false);
        return;
    }
    // pairs_ keeps its indices while delivering: removals only mark pairs dead.
    const Touch& touch = touches_[event.touch];
    // A Stay between both sides' checks is the common case in a moving pile: settled with
    // the colliders looked up once.
    if (event.phase == ContactPhase::Stay && !pairs_[event.pair].dead) {
        Collider* a = pairs_[event.pair].a.Get();
        Collider* b = pairs_[event.pair].b.Get();
        if (!CanReceive(a) || !CanReceive(b)) return;
        if (!(touch.aListens && WantsStay(*a, event.settling)) &&
            !(touch.bListens && WantsStay(*b, event.settling)))
            return;
    }
    DeliverTouch(pairs_[event.pair], touch, event, true);
    DeliverTouch(pairs_[event.pair], touch, event, false);
}

void ContactTracker::DeliverTouch(Pair& pair, const Touch& touch, const Event& event, bool toA) {
    const ContactPhase phase = event.phase;
    if (pair.dead) return;
    Collider* receiver = toA ? pair.a.Get() : pair.b.Get();
    Collider* other = toA ? pair.b.Get() : pair.a.Get();
    if (!CanReceive(receiver) || !CanReceive(other)) return;
    if (phase == ContactPhase::Enter) (toA ? pair.toldA : pair.toldB) = true;
    if (!(toA ? touch.aListens : touch.bListens)) return;
    if (phase == ContactPhase::Stay && !WantsStay(*receiver, event.settling)) return;
    Contact contact = ContactWith(other);
    const float sign = toA ? 1.0f : -1.0f;
    contact.relativeVelocity = touch.relativeVelocity * sign;
    contact.settling = event.settling;
    contact.pointCount = touch.pointCount;
    for (size_t p = 0; p < touch.pointCount; ++p) {
        contact.pointStorage[p] = touch.points[p];
        contact.pointStorage[p].normal *= sign;
    }
    Notify(*receiver, phase, contact);
}

void ContactTracker::DeliverEnded(const Pair& pair, bool toA) {
    Collider* receiver = toA ? pair.a.Get() : pair.b.Get();
    // A receiver that has left the world hears nothing, but the other side may be gone and still
    // cause an Exit.
    if (!CanReceive(receiver) || !receiver->HasContactListeners(step_)) return;
    Notify(*receiver, ContactPhase::Exit, ContactWith(toA ? pair.b.Get() : pair.a.Get()));
}

// ---- removed colliders ------------------------------------------------------------------

void ContactTracker::OnColliderRemoved(Collider& collider) {
    for (Pair& pair : pairs_) {
        if (pair.dead) continue;
        const bool isA = pair.a.Get() == &collider;
        if (!isA && pair.b.Get() != &collider) continue;
        pair.dead = true;
        // Only a survivor that was told of the Enter is owed an Exit. The contact is built now,
        // while the removed collider still exists to be described.
        if (isA ? pair.toldB : pair.toldA)
            pendingExits_.push_back({isA ? pair.b : pair.a, ContactWith(&collider)});
    }
    // Between dispatches nothing indexes pairs_, so it is compacted at once; the queued Exit waits
    // for the next Dispatch.
    if (!dispatching_)
        pairs_.erase(
            std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.dead; }),
            pairs_.end());
}

void ContactTracker::DeliverPendingExits() {
    // An Exit's hook may remove more colliders and so queue more Exits; those go too.
    for (int round = 0; round < 16 && !pendingExits_.empty(); ++round) {
        // The queue is emptied into a local batch first, since a hook may append to it during the
        // loop.
        std::vector<PendingExit> batch = std::move(pendingExits_);
        pendingExits_.clear();
        for (const PendingExit& exit : batch) {
            Collider* receiver = exit.receiver.Get();
            if (!CanReceive(receiver) || !receiver->HasContactListeners(step_)) continue;
            Notify(*receiver, ContactPhase::Exit, exit.contact);
        }
    }
}

// Forgets all pairs without sending Exits, queued ones included. order_ and lastKeys_ must go
// together, as SortTouches trusts the one whenever the other matches.
void ContactTracker::Clear() {
    pairs_.clear();
    ended_.clear();
    touches_.clear();
    order_.clear();
    lastKeys_.clear();
    events_.clear();
    pendingExits_.clear();
}

}  // namespace engine
