#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"

#include <algorithm>

namespace engine {

void Destroy(Object* object) {
    if (object) SceneContext::Current().lifecycle.RequestDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (object) SceneContext::Current().lifecycle.DestroyNow(object);
}

namespace {

// Returns a snapshot of Refs: hooks run by the callers may add or remove components, and a
// behaviour destroyed meanwhile reads as null.
std::vector<Ref<Behaviour>> BehavioursOf(const GameObject* go) {
    std::vector<Ref<Behaviour>> out;
    for (const auto& c : go->components())
        if (auto* b = c->As<Behaviour>()) out.emplace_back(b);
    return out;
}

std::vector<Ref<GameObject>> ChildrenOf(const GameObject* go) {
    std::vector<Ref<GameObject>> out;
    out.reserve(go->children().size());
    for (const auto& child : go->children()) out.emplace_back(child.get());
    return out;
}

}  // namespace

// ---- builds and birth -------------------------------------------------------------------

void Lifecycle::OnObjectCreated(GameObject* go) {
    if (building()) {
        unborn_.emplace_back(go);
        return;
    }
    go->born_ = true;  // a bare object: its components' hooks run as they are added
}

void Lifecycle::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Birth runs hooks that may open builds of their own; with the list moved out, those fill a
    // fresh unborn_ while this one is walked.
    std::vector<Ref<GameObject>> built = std::move(unborn_);
    unborn_.clear();
    for (const Ref<GameObject>& ref : built) {
        GameObject* go = ref.Get();
        if (!go || go->born_) continue;
        // Creation order need not match the hierarchy. If child C was created before its parent P
        // and both are unborn, C climbs to P, so P's hooks run first; P's own entry is then
        // skipped as born.
        GameObject* top = go;
        while (top->parent_ && !top->parent_->born_) top = top->parent_;
        Birth(top);
    }
}

// Fixes the order first, then marks each object born just before refreshing its behaviours. A
// component that a parent's hook adds to a still unborn child is therefore refreshed when the
// child's turn comes, not on attachment.
void Lifecycle::Birth(GameObject* top) {
    // Pre-order: parents before children, components in attachment order.
    std::vector<Ref<GameObject>> order;
    auto collect = [&](auto& self, GameObject* go) -> void {
        if (go->born_) return;
        order.emplace_back(go);
        for (const auto& child : go->children_) self(self, child.get());
    };
    collect(collect, top);
    for (const Ref<GameObject>& ref : order) {
        GameObject* go = ref.Get();
        if (!go || go->born_) continue;
        go->born_ = true;
        for (const Ref<Behaviour>& b : BehavioursOf(go))
            if (b) RefreshBehaviour(b.Get());
    }
}

// Records the behaviour's slot in the registry and in each hook list it may need, so
// OnBehaviourDestroyed can clear them without searching. On an unborn object the refresh is left
// to Birth.
void Lifecycle::OnComponentAttached(GameObject* go, Component* c) {
    auto* b = c->As<Behaviour>();
    if (!b) return;
    b->registryIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    for (int hook = 0; hook < Behaviour::kFrameHooks; ++hook) {
        if (b->IsQuietHook(static_cast<Behaviour::FrameHook>(hook))) continue;
        b->hookIndex_[hook] = hookLists_[hook].size();
        hookLists_[hook].push_back(b);
    }
    if (go->born_) RefreshBehaviour(b);
}

// ---- enable state -----------------------------------------------------------------------

void Lifecycle::RefreshBehaviour(Behaviour* raw) {
    Ref<Behaviour> b(raw);
    GameObject* go = raw->gameObject();
    if (!go->born_ || go->destroying_ || raw->destroyed_) return;
    if (go->activeInHierarchy_ && !raw->created_) {
        raw->created_ = true;
        raw->OnCreate();
        if (!b || go->destroying_ || raw->destroyed_) return;
    }
    bool shouldLive = raw->created_ && raw->enabled_ && go->activeInHierarchy_;
    if (shouldLive && !raw->live_) {
        raw->live_ = true;
        raw->OnEnable();
        // OnEnable may have destroyed the behaviour, so b is tested first. startQueued_ keeps
        // enable, disable, enable before the next RunStarts from queueing it twice.
        if (b && !raw->started_ && !raw->startQueued_) {
            raw->startQueued_ = true;
            pendingStart_.push_back(b);
        }
    } else if (!shouldLive && raw->live_) {
        raw->live_ = false;
        raw->OnDisable();
    }
}

void Lifecycle::RefreshActive(GameObject* top) {
    // First settle every flag of the subtree, then run hooks, so a hook sees a
    // consistent tree.
    std::vector<Ref<GameObject>> changed;
    auto settle = [&](auto& self, GameObject* go) -> void {
        bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : true;
        bool now = go->activeSelf_ && parentActive;
        // An unchanged flag ends the descent, since the children's flags depend on it. With A
        // switched off above an already inactive B, only A changes and nothing under B is visited.
        if (now == go->activeInHierarchy_) return;
        go->activeInHierarchy_ = now;
        changed.emplace_back(go);
        for (const auto& child : go->children_) self(self, child.get());
    };
    settle(settle, top);
    for (const Ref<GameObject>& ref : changed) {
        GameObject* go = ref.Get();
        if (!go || !go->born_) continue;
        for (const Ref<Behaviour>& b : BehavioursOf(go)) {
            if (!b) continue;
            RefreshBehaviour(b.Get());
            // Routines stop when the object goes inactive, after OnDisable; RefreshBehaviour alone
            // does not stop them.
            if (b && !go->activeInHierarchy_) b->StopAllRoutines();
        }
    }
}

// ---- the frame ----------------------------------------------------------------------------

namespace {
template <class F>
void ForLiveStarted(std::vector<Behaviour*>& list, F&& hook) {
    const size_t count = list.size();  // behaviours added during the walk wait a frame
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (b && b->isActiveAndEnabled()) hook(b);
    }
}
}  // namespace

void Lifecycle::RunStarts() {
    std::vector<Ref<Behaviour>> starts = std::move(pendingStart_);
    pendingStart_.clear();
    for (const Ref<Behaviour>& ref : starts) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared even when the behaviour is no longer live: if it was disabled before starting,
        // its next enable can queue it again.
        b->startQueued_ = false;
        if (b->live_ && !b->started_) {
            b->started_ = true;
            b->OnStart();
        }
    }
}

template <class F>
void Lifecycle::RunFrameHook(int hook, F&& call) {
    std::vector<Behaviour*>& list = hookLists_[hook];
    const auto which = static_cast<Behaviour::FrameHook>(hook);
    const size_t count = list.size();  // behaviours added during the walk wait a frame
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // Requiring started_ keeps frame hooks behind OnStart: a behaviour first enabled during an
        // update gets no late update until a later RunStarts has started it.
        if (!b || !b->isActiveAndEnabled() || !b->started_) continue;
        call(b);
        // Destroyed in its own hook: its entry is already gone.
        if (list[i] == b && b->IsQuietHook(which)) {
            // The slot is nulled, not erased, so later indices stay valid during the walk; Compact
            // closes the gap.
            list[i] = nullptr;
            ++hookHoles_[hook];
        }
    }
}

void Lifecycle::RunPhysicsStep() {
    RunStarts();
    RunFrameHook(Behaviour::PhysicsStep, [](Behaviour* b) { b->OnPhysicsStep(); });
}

void Lifecycle::RunStartsAndUpdates() {
    RunStarts();
    RunFrameHook(Behaviour::Update, [](Behaviour* b) { b->OnUpdate(); });
}

void Lifecycle::RunLateUpdates() {
    RunFrameHook(Behaviour::LateUpdate, [](Behaviour* b) { b->OnLateUpdate(); });
}

void Lifecycle::DeliverPause(bool paused) {
    ForLiveStarted(behaviours_, [&](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Lifecycle::DeliverQuit() {
    ForLiveStarted(behaviours_, [](Behaviour* b) { b->OnApplicationQuit(); });
}

bool Lifecycle::HearsContacts(const Behaviour& b) {
    return !b.DeafToContacts();
}

bool Lifecycle::WantsContactStay(const Behaviour& b, bool settling) {
    return b.WantsContactStay(settling);
}

void Lifecycle::CallContactHook(Behaviour& b, ContactPhase phase, const Contact& contact) {
    switch (phase) {
        case ContactPhase::Enter:
            b.OnContactEnter(contact);
            break;
        case ContactPhase::Stay:
            b.OnContactStay(contact);
            break;
        case ContactPhase::Exit:
            b.OnContactExit(contact);
            break;
    }
}

// ---- destruction --------------------------------------------------------------------------

void Lifecycle::RequestDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyPending_ || go->destroying_) return;
        go->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->As<Transform>()) {
            Log::Error("cannot destroy the Transform of '{}': destroy the GameObject",
                       c->gameObject()->name);
            return;
        }
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
    } else {
        Log::Error("Destroy: '{}' is neither a GameObject nor a Component", object->name);
        return;
    }
    pendingDestroy_.emplace_back(object);
}

void Lifecycle::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjects({go});
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->As<Transform>()) {
            Log::Error("cannot destroy the Transform of '{}': destroy the GameObject",
                       c->gameObject()->name);
            return;
        }
        DestroyComponent(c);
    } else {
        Log::Error("DestroyImmediate: '{}' is neither a GameObject nor a Component", object->name);
    }
}

void Lifecycle::FlushDestroyed() {
    // OnDisable and OnDestroy may request further destruction; those requests land in the emptied
    // queue and get another pass in the same flush.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<GameObject*> objects;
        for (const Ref<Object>& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                objects.push_back(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponent(c);
        }
        DestroyObjects(objects);
    }
    Compact();
}

void Lifecycle::DestroyScene(Scene& scene) {
    // Hooks may create objects in the dying scene; go round until it is empty.
    for (int round = 0; round < 8 && !scene.roots_.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (const auto& r : scene.roots_) roots.push_back(r.get());
        DestroyObjects(roots);
    }
    // Objects that hooks still keep creating after eight rounds are dropped here without another
    // DestroyObjects pass.
    scene.roots_.clear();
}

// OnDisable comes first and only if the behaviour is live. OnDestroy pairs with OnCreate, so a
// behaviour whose object was never active gets neither. destroyed_ makes a later call do nothing.
void Lifecycle::RunDestroyHooks(Behaviour* b) {
    if (b->destroyed_) return;
    b->StopAllRoutines();
    if (b->live_) {
        b->live_ = false;
        b->OnDisable();
    }
    b->destroyed_ = true;
    if (b->created_) b->OnDestroy();
}

void Lifecycle::RunDestroyHooks(GameObject* go) {
    // Set before the hooks run: from here RefreshBehaviour and DestroyComponent return early for
    // this object, so a hook cannot re-enable a behaviour of a dying object.
    go->destroying_ = true;
    for (const Ref<GameObject>& child : ChildrenOf(go))
        if (child && !child->destroying_) RunDestroyHooks(child.Get());
    for (const Ref<Behaviour>& b : BehavioursOf(go))
        if (b) RunDestroyHooks(b.Get());
}

// Runs the hooks of the whole set first and shrinks the owner lists afterwards. The Refs are taken
// up front because one object's hook may destroy another in the set.
void Lifecycle::DestroyObjects(const std::vector<GameObject*>& objects) {
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (const Ref<GameObject>& go : refs)
        if (go && !go->destroying_) RunDestroyHooks(go.Get());

    // Only tops leave their owner list: a destroyed ancestor takes its subtree along.
    std::vector<std::vector<std::unique_ptr<GameObject>>*> owners;
    for (const Ref<GameObject>& ref : refs) {
        GameObject* go = ref.Get();
        // With P and its child C both listed, C is skipped because P is destroying, and P's
        // destructor frees it.
        if (!go || !go->destroying_ || (go->parent_ && go->parent_->destroying_)) continue;
        if (go->parent_) ++go->parent_->childrenVersion_;
        auto* owner = &go->OwnerList();
        if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
    }
    for (auto* owner : owners) {
        std::vector<std::unique_ptr<GameObject>> dying;
        // A stable partition keeps the survivors in sibling order: with B and D dying, A B C D
        // leaves A C.
        auto keep = std::stable_partition(owner->begin(), owner->end(),
                                          [](const auto& g) { return !g->destroying_; });
        std::move(keep, owner->end(), std::back_inserter(dying));
        owner->erase(keep, owner->end());
        dying.clear();  // destructors run here, with every owner list consistent
    }
}

void Lifecycle::DestroyComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (go->destroying_) return;
    if (auto* b = c->As<Behaviour>()) RunDestroyHooks(b);
    auto& list = go->components_;
    // Searched only after the hooks, which may have changed the list and invalidated an earlier
    // iterator.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Nulls slots instead of erasing them, so the other stored indices and a walk in progress stay
// valid. An index counts only if its slot still holds b, since a quiet hook may never have been
// listed or may have been dropped.
void Lifecycle::OnBehaviourDestroyed(Behaviour* b) {
    if (b->registryIndex_ < behaviours_.size() && behaviours_[b->registryIndex_] == b) {
        behaviours_[b->registryIndex_] = nullptr;
        ++holes_;
    }
    for (int hook = 0; hook < Behaviour::kFrameHooks; ++hook) {
        std::vector<Behaviour*>& list = hookLists_[hook];
        const size_t at = b->hookIndex_[hook];
        if (at < list.size() && list[at] == b) {
            list[at] = nullptr;
            ++hookHoles_[hook];
        }
    }
}

// Squeezes out null slots in place, keeping creation order and rewriting the stored indices: A,
// null, C becomes A, C, and C's index goes from 2 to 1. The write position never passes the read
// position, so no unread entry is overwritten.
void Lifecycle::Compact() {
    for (int hook = 0; hook < Behaviour::kFrameHooks; ++hook) {
        if (hookHoles_[hook] == 0) continue;
        std::vector<Behaviour*>& list = hookLists_[hook];
        size_t out = 0;
        for (Behaviour* b : list) {
            if (!b) continue;
            b->hookIndex_[hook] = out;
            list[out++] = b;
        }
        list.resize(out);
        hookHoles_[hook] = 0;
    }
    if (holes_ == 0) return;
    size_t out = 0;
    for (Behaviour* b : behaviours_) {
        if (!b) continue;
        b->registryIndex_ = out;
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    holes_ = 0;
}

}  // namespace engine
