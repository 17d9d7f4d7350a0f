#include "engine/physics/ContactTracker.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using bullet::ToGlm;

namespace {

uint64_t PairKey(const Collider* a, const Collider* b) {
    return (static_cast<uint64_t>(a->Id()) << 32) | b->Id();
}

Contact ContactWith(Collider* other) {
    Contact contact;
    contact.collider = other;
    if (other) {
        contact.gameObject = other->gameObject();
        contact.rigidbody = other->attachedRigidbody();
    }
    return contact;
}

bool CanReceive(Collider* c) { return c && c->isInWorld(); }

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touches_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        auto* c0 = static_cast<Collider*>(manifold->getBody0()->getUserPointer());
        auto* c1 = static_cast<Collider*>(manifold->getBody1()->getUserPointer());
        if (!c0 || !c1) continue;
        const bool swap = c1->Id() < c0->Id();
        Touch touch;
        touch.a = swap ? c1 : c0;
        touch.b = swap ? c0 : c1;
        const float towardsA = swap ? -1.0f : 1.0f;  // Bullet's normal points from body1 to body0
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& mp = manifold->getContactPoint(p);
            if (mp.getDistance() > 0 || touch.pointCount == touch.points.size()) continue;
            ContactPoint& cp = touch.points[touch.pointCount++];
            cp.point = ToGlm((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) * 0.5f);
            cp.normal = ToGlm(mp.m_normalWorldOnB) * towardsA;
            cp.separation = mp.getDistance();
        }
        if (touch.pointCount == 0) continue;
        touch.key = PairKey(touch.a, touch.b);
        const btRigidBody* ba = touch.a->body_.get();
        const btRigidBody* bb = touch.b->body_.get();
        touch.relativeVelocity = ToGlm(ba->getLinearVelocity() - bb->getLinearVelocity());
        touches_.push_back(touch);
    }
}

void ContactTracker::SortTouches() {
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& x, const Touch& y) { return x.key < y.key; });
    // Two shapes can share more than one manifold; the first one speaks for the pair.
    touches_.erase(std::unique(touches_.begin(), touches_.end(),
                               [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                   touches_.end());
}

void ContactTracker::DiffWithPrevious() {
    scratch_.clear();
    ended_.clear();
    events_.clear();
    size_t i = 0, j = 0;
    auto enter = [&](size_t index) {
        const Touch& t = touches_[index];
        Pair pair;
        pair.key = t.key;
        pair.a = t.a;
        pair.b = t.b;
        scratch_.push_back(pair);
        events_.push_back({ContactPhase::Enter, static_cast<uint32_t>(scratch_.size() - 1),
                           static_cast<uint32_t>(index)});
    };
    while (i < pairs_.size() || j < touches_.size()) {
        if (j == touches_.size() || (i < pairs_.size() && pairs_[i].key < touches_[j].key)) {
            ended_.push_back(pairs_[i++]);
            events_.push_back({ContactPhase::Exit, static_cast<uint32_t>(ended_.size() - 1), 0});
        } else if (i == pairs_.size() || touches_[j].key < pairs_[i].key) {
            enter(j++);
        } else {
            scratch_.push_back(pairs_[i++]);
            events_.push_back({ContactPhase::Stay, static_cast<uint32_t>(scratch_.size() - 1),
                               static_cast<uint32_t>(j++)});
        }
    }
    pairs_.swap(scratch_);
}

void ContactTracker::Dispatch(Lifecycle& lifecycle) {
    SortTouches();
    DiffWithPrevious();
    dispatching_ = true;
    for (const Event& event : events_) Deliver(lifecycle, event);
    dispatching_ = false;
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.dead; }),
                 pairs_.end());
    DeliverPendingExits(lifecycle);
}

void ContactTracker::Deliver(Lifecycle& lifecycle, const Event& event) {
    if (event.phase == ContactPhase::Exit) {
        DeliverEnded(lifecycle, ended_[event.pair], true);
        DeliverEnded(lifecycle, ended_[event.pair], false);
        return;
    }
    // pairs_ keeps its indices while delivering: removals only mark pairs dead.
    DeliverTouch(lifecycle, pairs_[event.pair], touches_[event.touch], event.phase, true);
    DeliverTouch(lifecycle, pairs_[event.pair], touches_[event.touch], event.phase, false);
}

void ContactTracker::DeliverTouch(Lifecycle& lifecycle, Pair& pair, const Touch& touch,
                                  ContactPhase phase, bool toA) {
    if (pair.dead) return;
    Collider* receiver = toA ? pair.a.Get() : pair.b.Get();
    Collider* other = toA ? pair.b.Get() : pair.a.Get();
    if (!CanReceive(receiver) || !CanReceive(other)) return;
    if (phase == ContactPhase::Enter) (toA ? pair.toldA : pair.toldB) = true;
    if (!receiver->HasContactListeners()) return;
    Contact contact = ContactWith(other);
    const float sign = toA ? 1.0f : -1.0f;
    contact.relativeVelocity = touch.relativeVelocity * sign;
    contact.pointCount = touch.pointCount;
    for (size_t p = 0; p < touch.pointCount; ++p) {
        contact.pointStorage[p] = touch.points[p];
        contact.pointStorage[p].normal *= sign;
    }
    lifecycle.DeliverContact(receiver->gameObject(), phase, contact);
}

void ContactTracker::DeliverEnded(Lifecycle& lifecycle, const Pair& pair, bool toA) {
    Collider* receiver = toA ? pair.a.Get() : pair.b.Get();
    if (!CanReceive(receiver) || !receiver->HasContactListeners()) return;
    lifecycle.DeliverContact(receiver->gameObject(), ContactPhase::Exit,
                             ContactWith(toA ? pair.b.Get() : pair.a.Get()));
}

void ContactTracker::OnColliderRemoved(Collider& collider) {
    for (Pair& pair : pairs_) {
        if (pair.dead) continue;
        const bool isA = pair.a.Get() == &collider;
        if (!isA && pair.b.Get() != &collider) continue;
        pair.dead = true;
        if (isA ? pair.toldB : pair.toldA)
            pendingExits_.push_back({isA ? pair.b : pair.a, ContactWith(&collider)});
    }
    if (!dispatching_)
        pairs_.erase(
            std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.dead; }),
            pairs_.end());
}

void ContactTracker::DeliverPendingExits(Lifecycle& lifecycle) {
    // An Exit's hook may remove more colliders and so queue more Exits; those go too.
    for (int round = 0; round < 16 && !pendingExits_.empty(); ++round) {
        std::vector<PendingExit> batch = std::move(pendingExits_);
        pendingExits_.clear();
        for (const PendingExit& exit : batch) {
            Collider* receiver = exit.receiver.Get();
            if (!CanReceive(receiver) || !receiver->HasContactListeners()) continue;
            lifecycle.DeliverContact(receiver->gameObject(), ContactPhase::Exit, exit.contact);
        }
    }
}

void ContactTracker::Clear() {
    pairs_.clear();
    ended_.clear();
    touches_.clear();
    events_.clear();
    pendingExits_.clear();
}

}  // namespace engine
