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
