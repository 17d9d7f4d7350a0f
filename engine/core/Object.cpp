#include "engine/core/Object.h"

namespace engine {

namespace {
uint32_t g_nextId = 1;
}

ObjectHandle ObjectTable::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    ++live_;
    return {index, slots_[index].generation};
}

void ObjectTable::Unregister(ObjectHandle h) {
    if (Resolve(h) == nullptr) return;
    detail::ObjectSlot& s = slots_[h.index];
    s.object = nullptr;
    // A handle {3, 1} stops resolving once slot 3 moves to generation 2, even after the slot is
    // reused.
    ++s.generation;
    free_.push_back(h.index);
    --live_;
}

Object::Object() : id_(g_nextId++), handle_(ObjectTable::Register(this)) {}

Object::Object(std::string objectName) : Object() {
    name = std::move(objectName);
}

Object::~Object() {
    ObjectTable::Unregister(handle_);
}

}  // namespace engine
