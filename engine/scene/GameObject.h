#pragma once
// GameObject: a named node of the scene tree. Owns its components (attachment order kept,
// the Transform first) and its children (sibling order kept).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    /// A new object under `parent`, or a root of the active scene when parent is null.
    /// Outside a prefab or scene build it is live at once.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }

    /// Adds a component. On a live object its OnCreate/OnEnable run before this returns;
    /// inside a prefab or scene build they wait until the whole hierarchy is built.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        SetType(raw);
        Attach(std::move(owned));
        return raw;
    }
    /// Swaps the Transform for a subclass (a RectTransform, say), keeping the placement.
    template <class T>
    T* ReplaceTransform() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        SetType(raw);
        SwapTransform(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = c->template As<T>(); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = c->template As<T>(); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    /// Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// A descendant by path of child names ("a/b/c"), inactive ones included.
    GameObject* Find(std::string_view path) const;

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }
    int layer() const { return layer_; }
    /// 0..31; other values are refused with a log line.
    void SetLayer(int layer);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Bumped whenever a child joins, leaves, moves or gains a component: lets a caller
    /// keep what it found among the children until this changes.
    uint32_t childrenVersion() const { return childrenVersion_; }
    /// The scene this object's root belongs to.
    Scene* scene() const;
    /// True once the object's build finished and its hooks may run.
    bool isLive() const { return born_; }
    bool isBeingDestroyed() const { return destroying_; }

    /// Moves this root object into the persistent scene, which no scene load unloads.
    void KeepAcrossScenes();

    /// First live, active object with this tag in the loaded scenes.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class Lifecycle;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    explicit GameObject(std::string name);

    /// Gives a new component its class, and tells the class whether it is a Behaviour, so
    /// that question never needs a cast.
    template <class T>
    static void SetType(T* raw) {
        const ComponentType& type = ComponentTypeOf<T>();
        auto* component = static_cast<Component*>(raw);
        component->type_ = &type;
        if constexpr (std::is_base_of_v<Behaviour, T>)
            type.Learn(ComponentQuerySlotOf<Behaviour>(), component, static_cast<Behaviour*>(raw));
        else
            type.Learn(ComponentQuerySlotOf<Behaviour>(), component, nullptr);
    }
    void Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> replacement);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    /// The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& OwnerList() const;
    void MoveTo(GameObject* newParent, Scene* newScene, int index);

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  ///< set on roots only
    uint32_t childrenVersion_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool born_ = false;
    bool destroying_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine
