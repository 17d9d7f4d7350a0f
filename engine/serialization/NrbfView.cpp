/*
 * Resolves a reference to a class object of the expected name once, at construction, then looks
 * members up by name, with each failure going through Fail into a string the caller owns.
 */
#include "engine/serialization/NrbfView.h"

namespace engine::nrbf {

ClassView::ClassView(const Graph& graph, const Value& ref, std::string_view expectedClass,
                     std::string& error)
    : graph_(graph), expected_(expectedClass), error_(error) {
    if (std::holds_alternative<std::monostate>(ref)) {
        isNull_ = true;
        return;
    }
    const auto* r = std::get_if<ObjectRef>(&ref);
    const ClassObject* object = r ? graph.FindClass(*r) : nullptr;
    if (!object) {
        Fail(fmt::format("expected an object, found {}", ValueTypeName(ref)));
    } else if (object->name != expectedClass) {
        Fail(fmt::format("found class '{}'", object->name));
    } else {
        object_ = object;
    }
}

const Value& ClassView::Get(std::string_view member) const {
    // Static, so the reference returned for an absent member stays valid after the call.
    static const Value kNull;
    const Member* m = object_ ? object_->Find(member) : nullptr;
    return m ? m->value : kNull;
}

bool ClassView::Fail(std::string why) {
    // Keeps an earlier message.
    if (error_.empty()) error_ = fmt::format("{}: {}", expected_, why);
    return false;
}

}  // namespace engine::nrbf
