#pragma once
// The value model between MS-NRBF bytes and our records: class instances with ordered,
// typed members, arrays, and references between them, kept in a Graph that owns every
// object by id (so shared and even cyclic references are plain ids, never owners).
//
// A record type maps itself to a Graph (see src/Frame/03_System/01_Save) and nrbf::Writer
// turns the Graph into bytes; nrbf::Reader does the reverse, refusing anything outside the
// records listed in RecordType, outside its limits, or naming a class it was not told to
// expect. A .NET reader binds members by name, so the names here are the wire names: an
// auto-property "x" is the member "<x>k__BackingField" (BackingField gives it).

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// The declared type of a member or of an array's elements.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  ///< Primitive, PrimitiveArray
    std::string className;                          ///< SystemClass, Class
    std::string library;                            ///< Class: the library's name

    static TypeInfo Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeInfo Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static TypeInfo Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    static TypeInfo PrimitiveArray(PrimitiveType p) {
        return {BinaryType::PrimitiveArray, p, {}, {}};
    }
    static TypeInfo StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
    static TypeInfo ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
    friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

/// An object's id in its Graph (and in the stream it was read from); 0 is null.
struct ObjectRef {
    int32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ObjectRef, ObjectRef) = default;
};

/// A member or array element: null, a primitive, a string, or a reference to an object.
using Value =
    std::variant<std::monostate, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
                 int64_t, uint64_t, float, double, TimeSpan, DateTime, std::string, ObjectRef>;

/// The primitive type a Value alternative is written as (None for null, string, ref).
PrimitiveType PrimitiveTypeOf(const Value& value);
/// Short name for messages: "Int32", "String", "null", "object reference".
std::string_view ValueTypeName(const Value& value);
std::string_view PrimitiveTypeName(PrimitiveType type);

struct Member {
    std::string name;
    TypeInfo type;
    Value value;
};

struct ClassObject {
    std::string name;     ///< namespace-qualified class name
    std::string library;  ///< the library's name; empty for the system library
    std::vector<Member> members;

    const Member* Find(std::string_view memberName) const;
    /// Appends a member (in declaration order: the order is part of the format).
    ClassObject& Add(std::string memberName, TypeInfo type, Value value);
};

struct ArrayObject {
    TypeInfo elementType;
    std::vector<Value> items;
};

using Object = std::variant<ClassObject, ArrayObject>;

class Graph {
  public:
    ObjectRef Add(ClassObject object) { return Insert(Object(std::move(object))); }
    ObjectRef Add(ArrayObject array) { return Insert(Object(std::move(array))); }
    /// Stores an object under a given id (the reader's); false when the id is taken or 0.
    bool InsertWithId(int32_t id, Object object);

    const Object* Find(ObjectRef ref) const;
    Object* Find(ObjectRef ref);
    const ClassObject* FindClass(ObjectRef ref) const;
    const ArrayObject* FindArray(ObjectRef ref) const;
    const std::map<int32_t, Object>& objects() const { return objects_; }
    std::map<int32_t, Object>& objects() { return objects_; }

    ObjectRef root;

  private:
    ObjectRef Insert(Object object);
    std::map<int32_t, Object> objects_;
    int32_t nextId_ = 1;
};

/// The wire name of an auto-property: "<name>k__BackingField".
std::string BackingField(std::string_view propertyName);

/// The system library as .NET names it in type names.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
/// "System.Collections.Generic.List`1[[<element>, <library>]]"
std::string GenericListName(std::string_view elementType, std::string_view elementLibrary);

}  // namespace engine::nrbf
