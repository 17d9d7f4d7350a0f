#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)) {}

GameObject::~GameObject() {
    // Children first, then components, Transform last (it is the first attached).
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    SceneContext& context = SceneContext::Current();
    // The constructor is private, which rules out std::make_unique here.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(objectName)));
    GameObject* go = owned.get();
    auto transform = std::make_unique<Transform>();
    transform->type_ = &ComponentTypeOf<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    go->components_.push_back(std::move(transform));
    if (parent) {
        go->parent_ = parent->gameObject();
        // A child starts with its parent's active state, so one created under an inactive parent
        // is inactive too.
        go->activeInHierarchy_ = go->parent_->activeInHierarchy_;
        go->parent_->children_.push_back(std::move(owned));
        ++go->parent_->childrenVersion_;
    } else {
        Scene& scene = context.scenes.active();
        go->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    context.lifecycle.OnObjectCreated(go);
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (parent_) ++parent_->childrenVersion_;
    SceneContext::Current().lifecycle.OnComponentAttached(this, c);
}

void GameObject::SwapTransform(std::unique_ptr<Transform> replacement) {
    replacement->gameObject_ = this;
    // The placement is copied while the old Transform still exists; the assignment to the front
    // slot below destroys it.
    replacement->SetLocalPosition(transform_->localPosition());
    replacement->SetLocalRotation(transform_->localRotation());
    replacement->SetLocalScale(transform_->localScale());
    transform_ = replacement.get();
    components_.front() = std::move(replacement);
}

// Takes one path part per level: "a/b" looks for "a" here, then "b" under it. The first matching
// sibling is final, so if two children are named "a" and only the second has "b", the result is
// null. An empty path also gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name == part && !child->destroying_) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::SetActive(bool value) {
    // Only this object's own flag changes here, so setting the value it already has triggers no
    // refresh, even under an inactive parent.
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    SceneContext::Current().lifecycle.RefreshActive(this);
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("layer {} for '{}' is outside 0..31", value, name);
        return;
    }
    layer_ = value;
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    // Only roots store a scene, so a child has to climb to its root first.
    return g->scene_;
}

void GameObject::KeepAcrossScenes() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    SceneContext::Current().scenes.KeepAcrossScenes(root);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
    if (parent_) return parent_->children_;
    // Relies on scene_ being set whenever parent_ is null.
    return scene_->roots_;
}

void GameObject::MoveTo(GameObject* newParent, Scene* newScene, int index) {
    auto& from = OwnerList();
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    auto& to = newParent ? newParent->children_ : newScene->roots_;
    int size = static_cast<int>(to.size());
    int at = (index < 0 || index > size) ? size : index;
    to.insert(to.begin() + at, std::move(self));
    if (parent_) ++parent_->childrenVersion_;
    if (newParent) ++newParent->childrenVersion_;
    parent_ = newParent;
    scene_ = newParent ? nullptr : newScene;
    Transform::NoteParentChanged();
    transform_->ForgetWorld();
    SceneContext::Current().lifecycle.RefreshActive(this);
}

namespace {
// Visits a node before its children, so the tag searches return objects in depth-first order.
template <class F>
void Walk(GameObject* go, F& f) {
    f(go);
    for (const auto& child : go->children()) Walk(child.get(), f);
}
template <class F>
void WalkLoaded(F&& f) {
    SceneContext::Current().scenes.ForEachLoadedScene([&](Scene& s) {
        for (const auto& root : s.rootObjects()) Walk(root.get(), f);
    });
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* found = nullptr;
    WalkLoaded([&](GameObject* go) {
        if (!found && go->tag == t && go->activeInHierarchy() && go->isLive() &&
            !go->isBeingDestroyed())
            found = go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    WalkLoaded([&](GameObject* go) {
        if (go->tag == t && go->activeInHierarchy() && go->isLive() && !go->isBeingDestroyed())
            out.push_back(go);
    });
    return out;
}

}  // namespace engine
