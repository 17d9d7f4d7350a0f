#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const { return gameObject_->tag; }

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->tag == t; }

}  // namespace engine

namespace engine {

void* ComponentType::Cast(Component* component, TypeKey query, void* (*cast)(Component*)) const {
    char* base = reinterpret_cast<char*>(component);
    for (const auto& [key, offset] : answers_)
        if (key == query) return offset == kNotOne ? nullptr : base + offset;
    // First time this class is asked about `query`: the offset is the same for every
    // object of the class, so one real cast answers for all of them.
    void* found = cast(component);
    answers_.emplace_back(query, found ? static_cast<char*>(found) - base : kNotOne);
    return found;
}

}  // namespace engine
