#pragma once
// ComponentType: what a component's class is, checked without a type search.
//
// Every component records the class it was created as (AddComponent<T> sets it). Asking
// "is this component a U?" is answered from a per-class table indexed by U's query slot
// (a small number each queried type gets once per run); the first time a class is asked
// about a given U the answer is worked out with the language's own cast and kept for the
// rest of the run. After that, GetComponent<U> and friends cost an index and a compare
// per component, whatever U is (a base, an interface, the class itself). Main thread
// only, like the rest of the scene.

#include "engine/core/TypeKey.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Component;

/// A new query slot (one per type asked about, handed out in first-use order).
uint32_t NextComponentQuerySlot();

/// The query slot of U.
template <class U>
uint32_t ComponentQuerySlotOf() {
    static const uint32_t slot = NextComponentQuerySlot();
    return slot;
}

class ComponentType {
  public:
    explicit ComponentType(TypeKey key) : key_(key) {}
    TypeKey key() const { return key_; }

    /// The component seen as the type of query slot `slot`, or null when it is not one.
    /// `cast` works it out the first time (a dynamic_cast); later answers come from the table.
    void* Cast(Component* component, uint32_t slot, void* (*cast)(Component*)) const {
        if (slot < offsets_.size()) {
            const std::ptrdiff_t offset = offsets_[slot];
            if (offset != kUnknown)
                return offset == kNotOne ? nullptr : reinterpret_cast<char*>(component) + offset;
        }
        return Resolve(component, slot, cast);
    }

    /// Hooks this class leaves as the base's empty ones, learnt when the base's runs (a bit
    /// per hook, numbered by the hooks' owner): the frame skips them from then on.
    void NoteQuietHook(uint32_t bit) const {
        if ((quietHooks_ & bit) == bit) return;
        quietHooks_ |= bit;
        ++quietHooksLearnt_;
    }
    bool IsQuietHook(uint32_t bit) const { return (quietHooks_ & bit) == bit; }
    /// Changes whenever any class learns a quiet hook: lists built from what was known keep
    /// until then.
    static uint32_t QuietHooksLearnt() { return quietHooksLearnt_; }

    /// Records an answer known without a cast: `component` of this class seen as the type
    /// of `slot` is `as` (null: it is not one). AddComponent tells it the scene's own bases.
    void Learn(uint32_t slot, const Component* component, const void* as) const;

  private:
    void* Resolve(Component* component, uint32_t slot, void* (*cast)(Component*)) const;

    static constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kUnknown = kNotOne + 1;
    TypeKey key_;
    /// Offset from the Component subobject, by query slot.
    mutable std::vector<std::ptrdiff_t> offsets_;
    mutable uint32_t quietHooks_ = 0;
    inline static uint32_t quietHooksLearnt_ = 0;  // main thread only, like the hooks
};

/// The one ComponentType of class T.
template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type(KeyOf<T>());
    return type;
}

}  // namespace engine
