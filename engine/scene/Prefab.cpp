/*
 * Builds a copy of a prefab inside one build scope, so name and pose are already set when its
 * hooks run.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneContext.h"

namespace engine {

namespace {
GameObject* Build(const Prefab& prefab, Transform* parent, const glm::vec3* position,
                  const glm::quat* rotation) {
    Lifecycle& lifecycle = SceneContext::Current().lifecycle;
    lifecycle.BeginBuild();
    GameObject* go = GameObject::Create(prefab.name, parent);
    if (prefab.build) prefab.build(*go);
    // Set again because the builder may have renamed the object.
    go->name = prefab.name;
    if (position) go->transform()->SetPosition(*position);
    if (rotation) go->transform()->SetRotation(*rotation);
    // Hooks run in EndBuild and may destroy the object; the Ref then returns null instead of a
    // dangling pointer.
    Ref<GameObject> ref(go);
    lifecycle.EndBuild();
    return ref.Get();
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

}  // namespace engine
