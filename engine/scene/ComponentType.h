#pragma once
// ComponentType: what a component's class is, checked without a type search.
//
// Every component records the class it was created as (AddComponent<T> sets it). Asking
// "is this component a U?" is answered from a small per-class table of pointer offsets;
// the first time a class is asked about a given U the answer is worked out once with the
// language's own cast and kept for the rest of the run. After that, GetComponent<U> and
// friends cost a few compares per component, whatever U is (a base, an interface, the
// class itself). Main thread only, like the rest of the scene.

#include "engine/core/TypeKey.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;

class ComponentType {
public:
    explicit ComponentType(TypeKey key) : key_(key) {}
    TypeKey key() const { return key_; }

    /// The component seen as the type of `query`, or null when it is not one. `cast`
    /// works it out the first time (a dynamic_cast); later answers come from the table.
    void* Cast(Component* component, TypeKey query, void* (*cast)(Component*)) const;

private:
    static constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
    TypeKey key_;
    /// (queried type, offset from the Component subobject), most recently added last.
    mutable std::vector<std::pair<TypeKey, std::ptrdiff_t>> answers_;
};

/// The one ComponentType of class T.
template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type(KeyOf<T>());
    return type;
}

}  // namespace engine
