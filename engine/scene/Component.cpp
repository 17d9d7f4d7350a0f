#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::tag() const {
    return gameObject_->tag;
}

bool Component::CompareTag(std::string_view t) const {
    return gameObject_ && gameObject_->tag == t;
}

}  // namespace engine

namespace engine {

uint32_t NextComponentQuerySlot() {
    static uint32_t next = 0;
    return next++;
}

void* ComponentType::Resolve(Component* component, uint32_t slot, void* (*cast)(Component*)) const {
    // First time this class is asked about the slot's type: the offset is the same for
    // every object of the class, so one real cast answers for all of them.
    void* found = cast(component);
    Learn(slot, component, found);
    return found;
}

void ComponentType::Learn(uint32_t slot, const Component* component, const void* as) const {
    if (slot >= offsets_.size()) offsets_.resize(slot + 1, kUnknown);
    offsets_[slot] =
        as ? static_cast<const char*>(as) - reinterpret_cast<const char*>(component) : kNotOne;
}

}  // namespace engine
