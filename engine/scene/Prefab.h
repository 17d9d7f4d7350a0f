#pragma once
// Prefab: a named template. Its builder fills a fresh root object (components, children,
// fields, references between them); no hook runs until the builder has returned.
// A prefab's identity is its address: registries key by `const Prefab*`.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    Prefab() = default;
    Prefab(std::string prefabName, std::function<void(GameObject&)> builder)
        : name(std::move(prefabName)), build(std::move(builder)) {}
    /// Not copyable: a copy would be another prefab to every registry keyed by address.
    /// Moving is for building lists of prefabs, before anyone holds their addresses.
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;
    Prefab(Prefab&&) = default;
    Prefab& operator=(Prefab&&) = default;

    std::string name;
    std::function<void(GameObject&)> build;
};

/// A new copy of `prefab`, named exactly like it, under `parent` (a root of the active
/// scene when null). Its hooks run after the whole copy is built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

/// Instantiate, then the root's component of type T (null when it has none).
template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine

#include "engine/scene/GameObject.h"

template <class T>
T* engine::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
