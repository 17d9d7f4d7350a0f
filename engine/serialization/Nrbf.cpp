/*
 * Gives the value model its lookups, names and storage. PrimitiveTypeOf maps a Value to its type
 * code, and ValueTypeName builds on it for messages. Graph keeps objects in a map by id, filled
 * either under ids chosen by the caller or under the next free one, and the typed finders go
 * through the plain Find.
 */
#include "engine/serialization/Nrbf.h"

#include <fmt/format.h>

namespace engine::nrbf {

PrimitiveType PrimitiveTypeOf(const Value& value) {
    // Each alternative has its own overload so that integer promotion cannot pick a wrong one:
    // without the int8_t overload, such a value would be promoted to int and reported as Int32.
    struct Visitor {
        PrimitiveType operator()(std::monostate) const { return PrimitiveType::None; }
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(uint8_t) const { return PrimitiveType::Byte; }
        PrimitiveType operator()(int8_t) const { return PrimitiveType::SByte; }
        PrimitiveType operator()(int16_t) const { return PrimitiveType::Int16; }
        PrimitiveType operator()(uint16_t) const { return PrimitiveType::UInt16; }
        PrimitiveType operator()(int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(uint32_t) const { return PrimitiveType::UInt32; }
        PrimitiveType operator()(int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(uint64_t) const { return PrimitiveType::UInt64; }
        PrimitiveType operator()(float) const { return PrimitiveType::Single; }
        PrimitiveType operator()(double) const { return PrimitiveType::Double; }
        PrimitiveType operator()(TimeSpan) const { return PrimitiveType::TimeSpan; }
        PrimitiveType operator()(DateTime) const { return PrimitiveType::DateTime; }
        PrimitiveType operator()(const std::string&) const { return PrimitiveType::None; }
        PrimitiveType operator()(ObjectRef) const { return PrimitiveType::None; }
    };
    return std::visit(Visitor{}, value);
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
        case PrimitiveType::None:
            break;
    }
    // Reached by None and by a cast byte that has no enumerator, such as 4.
    return "none";
}

std::string_view ValueTypeName(const Value& value) {
    // Null, strings and references all map to PrimitiveType::None, so they are told apart before
    // the primitive lookup; otherwise all three would read "none".
    if (std::holds_alternative<std::monostate>(value)) return "null";
    if (std::holds_alternative<std::string>(value)) return "String";
    if (std::holds_alternative<ObjectRef>(value)) return "object reference";
    return PrimitiveTypeName(PrimitiveTypeOf(value));
}

// Scans in order, so the first of two equal names wins. The result points into members and may
// dangle after a later Add.
const Member* ClassObject::Find(std::string_view memberName) const {
    for (const Member& m : members)
        if (m.name == memberName) return &m;
    return nullptr;
}

ClassObject& ClassObject::Add(std::string memberName, TypeInfo type, Value value) {
    // Names are not compared with those already present; returning the object lets calls be
    // chained.
    members.push_back({std::move(memberName), std::move(type), std::move(value)});
    return *this;
}

bool Graph::InsertWithId(int32_t id, Object object) {
    // Id 0 means null in ObjectRef, so no object may sit there. A taken id keeps its first object,
    // because emplace does not overwrite.
    if (id == 0) return false;
    return objects_.emplace(id, std::move(object)).second;
}

ObjectRef Graph::Insert(Object object) {
    while (objects_.count(nextId_)) ++nextId_;
    // The loop above has stepped over ids taken through InsertWithId: with 1 and 2 taken, the
    // first Insert returns 3 and leaves nextId_ at 4.
    const int32_t id = nextId_++;
    objects_.emplace(id, std::move(object));
    return ObjectRef{id};
}

const Object* Graph::Find(ObjectRef ref) const {
    // Map nodes do not move, so the returned pointer holds while other objects are added.
    auto it = objects_.find(ref.id);
    return it == objects_.end() ? nullptr : &it->second;
}

Object* Graph::Find(ObjectRef ref) {
    auto it = objects_.find(ref.id);
    return it == objects_.end() ? nullptr : &it->second;
}

const ClassObject* Graph::FindClass(ObjectRef ref) const {
    const Object* o = Find(ref);
    // Null covers both an unknown id and an id that holds an array.
    return o ? std::get_if<ClassObject>(o) : nullptr;
}

const ArrayObject* Graph::FindArray(ObjectRef ref) const {
    const Object* o = Find(ref);
    return o ? std::get_if<ArrayObject>(o) : nullptr;
}

std::string BackingField(std::string_view propertyName) {
    return fmt::format("<{}>k__BackingField", propertyName);
}

std::string GenericListName(std::string_view elementType, std::string_view elementLibrary) {
    // The outer brackets hold the argument list, the inner ones a single argument with its
    // library.
    return fmt::format("System.Collections.Generic.List`1[[{}, {}]]", elementType, elementLibrary);
}

}  // namespace engine::nrbf
