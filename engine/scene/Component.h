#pragma once
// Component: something attached to a GameObject. Behaviour adds the lifecycle hooks.

#include "engine/core/Object.h"
#include "engine/scene/ComponentType.h"

#include <type_traits>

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

    /// This component as a U (a base, an interface or its own class), or null. No type
    /// search: see ComponentType.
    template <class U>
    U* As() {
        return AsType<std::remove_cv_t<U>>();
    }
    template <class U>
    const U* As() const {
        return const_cast<Component*>(this)->AsType<std::remove_cv_t<U>>();
    }
    /// The class this component was created as (null only for one built outside AddComponent).
    const ComponentType* type() const { return type_; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    template <class U>
    U* AsType() {
        if constexpr (std::is_base_of_v<U, Component>) {
            return this;
        } else if constexpr (std::is_final_v<U> && std::is_base_of_v<Component, U>) {
            return type_ && type_->key() == KeyOf<U>() ? static_cast<U*>(this) : SlowAs<U>();
        } else {
            if (!type_) return dynamic_cast<U*>(this);
            return static_cast<U*>(type_->Cast(this, ComponentQuerySlotOf<U>(), &CastTo<U>));
        }
    }
    template <class U>
    static void* CastTo(Component* c) {
        return dynamic_cast<U*>(c);
    }
    template <class U>
    U* SlowAs() {
        return type_ ? nullptr : dynamic_cast<U*>(this);
    }

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool destroyPending_ = false;
    friend class Lifecycle;
};

}  // namespace engine
