#pragma once
// Component: something attached to a GameObject. Behaviour adds the lifecycle hooks.

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    /// Shortcuts to the owner's tag and name.
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool destroyPending_ = false;
    friend class Lifecycle;
};

}  // namespace engine
