/*
 * Rebuilds a Graph from MS-NRBF bytes in one forward pass and a closing fix-up. Run reads the
 * header, then records up to MessageEnd, and only then resolves references and the root, because a
 * reference may name a record that comes later. The record readers recurse through ReadValueRecord
 * and ReadObjectRecord, sharing one byte position, the tables of libraries, class shapes, strings
 * and used ids, and the counters held against the limits. A failure leaves its message in error_
 * and travels up as false.
 */
#include "engine/serialization/NrbfReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace engine::nrbf {

namespace {

bool IsKnownPrimitive(uint8_t p) {
    // Codes run from 1 to 18 with a gap at 4. Testing the raw byte first means a cast to
    // PrimitiveType lands on a named value.
    return p >= 1 && p <= 18 && p != 4;
}

/// Size on the wire of the fixed-size primitives we read; 0 for the others.
size_t PrimitiveSize(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Char, Decimal, Null, String and None end here; ReadPrimitive has no case for them
        // either.
        default:
            return 0;
    }
}

// What a class record declares ahead of its values. The two vectors run in step: index i in both
// describes the same member. Later instances of the class reuse a stored shape instead of
// repeating it.
struct ClassShape {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;
};

// Reads a single stream. It holds a view of the caller's bytes and a reference to the caller's
// options, so both must outlive it, and Run moves the graph out, so it is meant to be called once.
class StreamReader {
  public:
    StreamReader(std::span<const uint8_t> bytes, const ReadOptions& options)
        : in_(bytes),
          options_(options),
          expected_(options.expectedClasses.begin(), options.expectedClasses.end()) {}

    std::optional<Graph> Run() {
        if (!ReadHeader() || !ReadTopLevel() || !ResolveReferences() || !ResolveRoot())
            return std::nullopt;
        // graph_ is a member, so without the move the whole graph would be copied.
        return std::move(graph_);
    }
    const std::string& error() const { return error_; }

  private:
    // ---- bytes ------------------------------------------------------------------
    bool Fail(std::string why) {
        // Only the first failure is kept. pos_ is where reading stood: just past a value that was
        // turned down, or at the start of one that did not fit.
        if (error_.empty()) error_ = fmt::format("nrbf: {} at byte {}", why, pos_);
        return false;
    }
    bool Need(size_t n) {
        // pos_ never passes the end, so the subtraction cannot wrap, while pos_ + n could overflow
        // for a huge n.
        if (in_.size() - pos_ >= n) return true;
        return Fail(
            fmt::format("stream ends early (needs {} more bytes, has {})", n, in_.size() - pos_));
    }
    template <class T>
    bool Raw(T& out) {
        if (!Need(sizeof(T))) return false;
        // Values sit at any offset in the stream, so they are copied out rather than read through
        // a cast pointer. The bytes are taken in the host's order, which matches the little-endian
        // format on a little-endian machine.
        std::memcpy(&out, in_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool U8(uint8_t& out) { return Raw(out); }
    bool I32(int32_t& out) { return Raw(out); }
    bool Count(int32_t& out, std::string_view what) {
        if (!I32(out)) return false;
        // Counts are signed on the wire; turning negatives down here lets callers cast to size_t.
        if (out < 0) return Fail(fmt::format("negative {} {}", what, out));
        return true;
    }
    bool String(std::string& out) {
        // The length comes in groups of seven bits, lowest first, and a set high bit means another
        // byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 300.
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            // By the fifth byte 28 bits are filled, so three more fit. The mask also covers the
            // continuation bit, which ends the loop here at the latest.
            if (shift == 28 && (b & 0xF8)) return Fail("string length does not fit 31 bits");
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // Tested before the copy, so a length larger than the stream allocates nothing.
        if (!Need(length)) return false;
        out.assign(reinterpret_cast<const char*>(in_.data() + pos_), length);
        pos_ += length;
        return true;
    }

    // ---- stream -----------------------------------------------------------------
    bool ReadHeader() {
        uint8_t type = 0;
        int32_t headerId = 0, major = 0, minor = 0;
        if (!U8(type)) return false;
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            return Fail(fmt::format("not an MS-NRBF stream (first record type {})", type));
        // rootId_ is only noted, since the object it names has not been read yet; headerId is read
        // to get past it.
        if (!I32(rootId_) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0)
            return Fail(fmt::format("unsupported format version {}.{}", major, minor));
        return true;
    }

    bool ReadTopLevel() {
        // Only MessageEnd ends the loop well: bytes that run out before it fail in U8, and bytes
        // after it stay unread.
        for (;;) {
            uint8_t type = 0;
            if (!U8(type)) return false;
            switch (static_cast<RecordType>(type)) {
                case RecordType::MessageEnd:
                    return true;
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    break;
                case RecordType::ObjectNull:
                    // ResolveRoot needs this to tell a stream of null from one that lacks its
                    // root.
                    sawTopLevelNull_ = true;
                    break;
                default: {
                    // The record files its object in graph_ or strings_ under its own id, so the
                    // returned value is not needed here.
                    Value ignored;
                    if (!ReadObjectRecord(type, 1, ignored)) return false;
                }
            }
        }
    }

    bool ReadLibrary() {
        int32_t id = 0;
        std::string name;
        if (!I32(id) || !String(name)) return false;
        // Classes name their library by this id, so it has to stand for one name throughout the
        // stream.
        if (!libraries_.emplace(id, std::move(name)).second)
            return Fail(fmt::format("library id {} declared twice", id));
        return true;
    }

    // Classes, arrays and strings share one id space, and all of them pass through here. Since an
    // id that gets past is neither 0 nor taken, the results of the later InsertWithId calls need
    // no check.
    bool Register(int32_t id) {
        if (id == 0) return Fail("object id 0");
        if (++objectCount_ > options_.limits.maxObjects)
            return Fail(fmt::format("more than {} objects", options_.limits.maxObjects));
        if (!ids_.insert(id).second) return Fail(fmt::format("object id {} appears twice", id));
        return true;
    }

    /// A record that makes an object (class, array or string); `out` refers to it.
    bool ReadObjectRecord(uint8_t type, int depth, Value& out) {
        // Top-level records start at depth 1. The test comes before any further recursion, so the
        // limit bounds how much stack a stream can use.
        if (depth > options_.limits.maxDepth)
            return Fail(fmt::format("records nested deeper than {}", options_.limits.maxDepth));
        switch (static_cast<RecordType>(type)) {
            // The first flag says that a library id follows the shape, the second that the shape
            // comes from an earlier record.
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(true, false, depth, out);
            case RecordType::SystemClassWithMembersAndTypes:
                return ReadClass(false, false, depth, out);
            case RecordType::ClassWithId:
                return ReadClass(false, true, depth, out);
            case RecordType::BinaryObjectString:
                return ReadStringObject(out);
            case RecordType::ArraySinglePrimitive:
                return ReadPrimitiveArray(out);
            case RecordType::ArraySingleObject:
                return ReadSingleArray(TypeInfo::Object(), depth, out);
            case RecordType::ArraySingleString:
                return ReadSingleArray(TypeInfo::String(), depth, out);
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth, out);
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
                return Fail(fmt::format(
                    "class records without member types (record {}) are not supported", type));
            default:
                return Fail(fmt::format("unexpected record type {}", type));
        }
    }

    // ---- classes ----------------------------------------------------------------
    bool ReadTypeInfo(BinaryType kind, TypeInfo& t) {
        t = TypeInfo{};
        t.binaryType = kind;
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t p = 0;
                if (!U8(p)) return false;
                // Null and String are known codes but not valid as a declared member or element
                // type, so they are excluded on top of the range test.
                if (!IsKnownPrimitive(p) || p == static_cast<uint8_t>(PrimitiveType::Null) ||
                    p == static_cast<uint8_t>(PrimitiveType::String))
                    return Fail(fmt::format("invalid primitive type {}", p));
                t.primitive = static_cast<PrimitiveType>(p);
                return true;
            }
            case BinaryType::SystemClass:
                return String(t.className);
            case BinaryType::Class: {
                int32_t libraryId = 0;
                // The name is looked up at once, so the library must have been declared earlier in
                // the stream.
                if (!String(t.className) || !I32(libraryId)) return false;
                return Library(libraryId, t.library);
            }
            // String, Object, ObjectArray and StringArray carry no further bytes.
            default:
                return true;
        }
    }

    bool Library(int32_t id, std::string& name) {
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            return Fail(fmt::format("library id {} was never declared", id));
        name = it->second;
        return true;
    }

    bool ReadShape(bool withLibrary, ClassShape& shape, int32_t& objectId) {
        int32_t count = 0;
        if (!I32(objectId) || !String(shape.name) || !Count(count, "member count")) return false;
        // The count and the class name are both tested before anything is sized by the count.
        // ClassWithId needs no name test of its own, because a stored shape has already passed
        // this one.
        if (static_cast<size_t>(count) > options_.limits.maxMembers)
            return Fail(fmt::format("class {} has {} members, more than {}", shape.name, count,
                                    options_.limits.maxMembers));
        if (!expected_.count(shape.name))
            return Fail(fmt::format("unexpected class '{}'", shape.name));
        shape.memberNames.resize(static_cast<size_t>(count));
        for (std::string& name : shape.memberNames)
            if (!String(name)) return false;
        // The kind bytes of all members come first and their extra data after, hence two passes.
        // Members of type Int32 and String are written as kinds 0 and 1, then one byte 8 for Int32
        // and nothing for String.
        std::vector<uint8_t> kinds(static_cast<size_t>(count));
        for (uint8_t& k : kinds) {
            if (!U8(k)) return false;
            if (k > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                return Fail(fmt::format("invalid member type {}", k));
        }
        shape.memberTypes.resize(kinds.size());
        for (size_t i = 0; i < kinds.size(); ++i)
            if (!ReadTypeInfo(static_cast<BinaryType>(kinds[i]), shape.memberTypes[i]))
                return false;
        // A system class has no library id on the wire, and shape.library stays empty.
        if (!withLibrary) return true;
        int32_t libraryId = 0;
        return I32(libraryId) && Library(libraryId, shape.library);
    }

    bool ReadClass(bool withLibrary, bool byMetadata, int depth, Value& out) {
        int32_t objectId = 0;
        const ClassShape* shape = nullptr;
        // Both branches only find the shape and the object's id; the values that follow have the
        // same layout either way.
        if (byMetadata) {
            int32_t metadataId = 0;
            if (!I32(objectId) || !I32(metadataId)) return false;
            // Shapes are stored under the id of the object that first declared them, so metadataId
            // is that object's id.
            auto it = shapes_.find(metadataId);
            if (it == shapes_.end())
                return Fail(fmt::format("ClassWithId names unknown metadata {}", metadataId));
            shape = &it->second;
        } else {
            ClassShape read;
            if (!ReadShape(withLibrary, read, objectId)) return false;
            // Stored before the members are read, so an instance nested inside this one can
            // already refer to the shape, as in a chain of nodes of the same class.
            auto [it, fresh] = shapes_.emplace(objectId, std::move(read));
            if (!fresh) return Fail(fmt::format("object id {} appears twice", objectId));
            shape = &it->second;
        }
        // Taken before the members too, so a nested record cannot claim the same id.
        if (!Register(objectId)) return false;

        ClassObject object;
        object.name = shape->name;
        object.library = shape->library;
        object.members.reserve(shape->memberNames.size());
        // `shape` stays valid: shapes_ is a node map and nested records only add to it.
        for (size_t i = 0; i < shape->memberNames.size(); ++i) {
            Value v;
            if (!ReadMemberValue(shape->memberTypes[i], depth, v)) return false;
            object.members.push_back({shape->memberNames[i], shape->memberTypes[i], std::move(v)});
        }
        // The object enters the graph after the ones nested in it. References to it read in
        // between stay plain ids until ResolveReferences.
        graph_.InsertWithId(objectId, std::move(object));
        out = ObjectRef{objectId};
        return true;
    }

    bool ReadMemberValue(const TypeInfo& type, int depth, Value& out) {
        // A primitive member is bare bytes of its declared type with no record byte in front.
        // Everything else comes as a record, and the null arrayRoom passed below makes a run of
        // nulls fail there.
        if (type.binaryType == BinaryType::Primitive) return ReadPrimitive(type.primitive, out);
        size_t nullRun = 0;
        return ReadValueRecord(depth, out, nullptr, nullRun);
    }

    /// A value in record form. Inside arrays (`arrayRoom` set) a null run may stand for
    /// several elements; `nullRun` says how many.
    bool ReadValueRecord(int depth, Value& out, const size_t* arrayRoom, size_t& nullRun) {
        // Stays 0 for an ordinary value, so callers can tell one from a null or a run of them.
        nullRun = 0;
        for (;;) {
            uint8_t type = 0;
            if (!U8(type)) return false;
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    // A library may be declared just ahead of the value that uses it; the loop
                    // goes on to that value.
                    continue;
                case RecordType::ObjectNull:
                    out = std::monostate{};
                    nullRun = 1;
                    return true;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple:
                    return ReadNullRun(type, arrayRoom, out, nullRun);
                case RecordType::MemberReference: {
                    int32_t id = 0;
                    if (!I32(id)) return false;
                    if (id == 0) return Fail("reference to object id 0");
                    // The target may still lie ahead in the stream, so Resolve checks later that
                    // it exists.
                    out = ObjectRef{id};
                    return true;
                }
                case RecordType::MemberPrimitiveTyped: {
                    uint8_t p = 0;
                    if (!U8(p)) return false;
                    if (!IsKnownPrimitive(p))
                        return Fail(fmt::format("invalid primitive type {}", p));
                    // Here the type stands in the stream itself, as when a member declared as
                    // Object holds a number.
                    return ReadPrimitive(static_cast<PrimitiveType>(p), out);
                }
                default:
                    // Depth grows only here, so it counts records held within records, not members
                    // or elements side by side.
                    return ReadObjectRecord(type, depth + 1, out);
            }
        }
    }

    bool ReadNullRun(uint8_t type, const size_t* arrayRoom, Value& out, size_t& nullRun) {
        if (!arrayRoom) return Fail("a run of nulls outside an array");
        // The two run records differ only in the width of their count: one byte or 32 bits.
        if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
            uint8_t n = 0;
            if (!U8(n)) return false;
            nullRun = n;
        } else {
            int32_t n = 0;
            if (!Count(n, "null count")) return false;
            nullRun = static_cast<size_t>(n);
        }
        // A run of 0 is refused because the caller reads 0 as an ordinary value and would store
        // one element. With three elements left, a run of 3 fills the array and 4 fails.
        if (nullRun == 0 || nullRun > *arrayRoom)
            return Fail(
                fmt::format("a run of {} nulls where {} elements are left", nullRun, *arrayRoom));
        out = std::monostate{};
        return true;
    }

    bool ReadStringObject(Value& out) {
        int32_t id = 0;
        std::string text;
        if (!I32(id) || !String(text) || !Register(id)) return false;
        // Strings are kept beside the graph, so that a later reference can be replaced by the
        // text. This copy is made before out takes the original.
        strings_.emplace(id, text);
        out = std::move(text);
        return true;
    }

    bool ReadPrimitive(PrimitiveType type, Value& out) {
        switch (type) {
            case PrimitiveType::Boolean:
                // Any byte other than 0 counts as true.
                return ReadAs<uint8_t>(out, [](uint8_t b) { return Value(b != 0); });
            case PrimitiveType::Byte:
                return ReadAs<uint8_t>(out);
            case PrimitiveType::SByte:
                return ReadAs<int8_t>(out);
            case PrimitiveType::Int16:
                return ReadAs<int16_t>(out);
            case PrimitiveType::UInt16:
                return ReadAs<uint16_t>(out);
            case PrimitiveType::Int32:
                return ReadAs<int32_t>(out);
            case PrimitiveType::UInt32:
                return ReadAs<uint32_t>(out);
            case PrimitiveType::Int64:
                return ReadAs<int64_t>(out);
            case PrimitiveType::UInt64:
                return ReadAs<uint64_t>(out);
            case PrimitiveType::Single:
                return ReadAs<float>(out);
            case PrimitiveType::Double:
                return ReadAs<double>(out);
            case PrimitiveType::TimeSpan:
                return ReadAs<int64_t>(out, [](int64_t t) { return Value(TimeSpan(t)); });
            case PrimitiveType::DateTime:
                return ReadDateTime(out);
            default:
                return Fail(fmt::format("unsupported primitive type {}", PrimitiveTypeName(type)));
        }
    }

    template <class T>
    bool ReadAs(Value& out) {
        T v{};
        if (!Raw(v)) return false;
        // Assigning a T selects the Value alternative of exactly that type, so PrimitiveTypeOf
        // later gives back the type that was read.
        out = v;
        return true;
    }
    template <class T, class F>
    bool ReadAs(Value& out, F convert) {
        T v{};
        if (!Raw(v)) return false;
        out = convert(v);
        return true;
    }

    /// 62 bits of ticks and 2 bits of kind; kind 3 is local time in an ambiguous DST hour.
    bool ReadDateTime(Value& out) {
        uint64_t raw = 0;
        if (!Raw(raw)) return false;
        // The mask clears the two kind bits. A raw value of 0x4000000000000000 + 5 gives 5 ticks
        // and kind 1, which is Utc.
        const auto ticks = static_cast<int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
        if (!DateTime::IsValidTicks(ticks))
            return Fail(fmt::format("date ticks {} out of range", ticks));
        const auto kindBits = static_cast<uint8_t>(raw >> 62);
        // Kinds 2 and 3 both become Local, so the mark for an ambiguous hour is not kept.
        const DateTimeKind kind = kindBits == 0   ? DateTimeKind::Unspecified
                                  : kindBits == 1 ? DateTimeKind::Utc
                                                  : DateTimeKind::Local;
        out = DateTime(ticks, kind);
        return true;
    }

    // ---- arrays -----------------------------------------------------------------
    bool ReserveItems(int32_t length) {
        // The total runs over the whole stream, so many small arrays use up the limit just as one
        // large array does. It is tested before the caller makes room for the elements.
        itemCount_ += static_cast<size_t>(length);
        if (itemCount_ > options_.limits.maxArrayItems)
            return Fail(fmt::format("more than {} array elements", options_.limits.maxArrayItems));
        return true;
    }

    bool ReadPrimitiveArray(Value& out) {
        int32_t id = 0, length = 0;
        uint8_t p = 0;
        if (!I32(id) || !Count(length, "array length") || !U8(p)) return false;
        const auto type = static_cast<PrimitiveType>(p);
        // Items follow without type bytes, so only types with a known fixed size can be read this
        // way.
        if (!IsKnownPrimitive(p) || PrimitiveSize(type) == 0)
            return Fail(fmt::format("unsupported primitive array type {}", p));
        return ReadPrimitiveItems(id, length, type, out);
    }

    bool ReadPrimitiveItems(int32_t id, int32_t length, PrimitiveType type, Value& out) {
        // The id, the running total and the bytes left are all checked before the resize below.
        // Three Int32 elements, for example, need 12 bytes. Both callers have already ruled out a
        // size of 0.
        if (!Register(id) || !ReserveItems(length) ||
            !Need(static_cast<size_t>(length) * PrimitiveSize(type)))
            return false;
        ArrayObject array{TypeInfo::Primitive(type), {}};
        array.items.resize(static_cast<size_t>(length));
        for (Value& v : array.items)
            if (!ReadPrimitive(type, v)) return false;
        graph_.InsertWithId(id, std::move(array));
        out = ObjectRef{id};
        return true;
    }

    bool ReadSingleArray(TypeInfo elementType, int depth, Value& out) {
        int32_t id = 0, length = 0;
        if (!I32(id) || !Count(length, "array length")) return false;
        return ReadRecordItems(id, length, std::move(elementType), depth, out);
    }

    bool ReadRecordItems(int32_t id, int32_t length, TypeInfo elementType, int depth, Value& out) {
        if (!Register(id) || !ReserveItems(length)) return false;
        ArrayObject array{std::move(elementType), {}};
        const auto total = static_cast<size_t>(length);
        // A null run covers many elements in a few bytes, so the declared length may well exceed
        // the bytes left. Capping the reservation by those bytes keeps it modest: 1000000 declared
        // elements with 20 bytes left reserve 20, and the vector grows if runs need more.
        array.items.reserve(std::min<size_t>(total, in_.size() - pos_));
        while (array.items.size() < total) {
            // ReadNullRun holds a run against this number, so the array ends at exactly the
            // declared length.
            const size_t room = total - array.items.size();
            Value v;
            size_t nullRun = 0;
            if (!ReadValueRecord(depth, v, &room, nullRun)) return false;
            // For a value nullRun is 0 and for a single null it is 1; in both cases v already
            // holds the one element to add.
            if (nullRun > 1)
                array.items.insert(array.items.end(), nullRun, Value{});
            else
                array.items.push_back(std::move(v));
        }
        graph_.InsertWithId(id, std::move(array));
        out = ObjectRef{id};
        return true;
    }

    bool ReadBinaryArray(int depth, Value& out) {
        int32_t id = 0, rank = 0, length = 0;
        uint8_t shape = 0, kind = 0;
        if (!I32(id) || !U8(shape) || !I32(rank)) return false;
        // Single (0) and jagged (1) arrays of rank 1 are plain lists of elements; the
        // rectangular and offset forms never occur in our graphs.
        if ((shape != 0 && shape != 1) || rank != 1)
            return Fail(fmt::format("unsupported array shape {} of rank {}", shape, rank));
        // The element type follows the length in this record, and it decides whether the items are
        // bare primitives or records of their own.
        if (!Count(length, "array length") || !U8(kind)) return false;
        if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            return Fail(fmt::format("invalid array element type {}", kind));
        TypeInfo element;
        if (!ReadTypeInfo(static_cast<BinaryType>(kind), element)) return false;
        if (element.binaryType == BinaryType::Primitive) {
            // Char and Decimal pass ReadTypeInfo as declared types but have no size to read items
            // by.
            if (PrimitiveSize(element.primitive) == 0)
                return Fail(fmt::format("unsupported primitive array type {}",
                                        PrimitiveTypeName(element.primitive)));
            return ReadPrimitiveItems(id, length, element.primitive, out);
        }
        return ReadRecordItems(id, length, std::move(element), depth, out);
    }

    // ---- after the last record ----------------------------------------------------
    /// References may point forwards; once everything is read, each must land on an
    /// object, and references to strings become the strings themselves.
    bool ResolveReferences() {
        for (auto& [id, object] : graph_.objects()) {
            bool ok = std::visit(
                [this](auto& o) {
                    // The lambda is compiled for both object kinds, and only the branch whose
                    // fields exist on that kind may be compiled.
                    if constexpr (std::is_same_v<std::decay_t<decltype(o)>, ClassObject>) {
                        for (Member& m : o.members)
                            if (!Resolve(m.value)) return false;
                    } else {
                        for (Value& v : o.items)
                            if (!Resolve(v)) return false;
                    }
                    return true;
                },
                object);
            if (!ok) return false;
        }
        return true;
    }

    bool Resolve(Value& v) {
        const auto* ref = std::get_if<ObjectRef>(&v);
        if (!ref) return true;
        // Strings and graph objects never share an id, so at most one lookup matches. The
        // assignment replaces the alternative that ref points into, so ref must not be used after
        // it.
        if (auto s = strings_.find(ref->id); s != strings_.end()) {
            v = s->second;
            return true;
        }
        if (graph_.Find(*ref)) return true;
        // Set without Fail, because the byte position says nothing about where the reference stood
        // once the stream has been read.
        error_ =
            fmt::format("nrbf: reference to object {}, which the stream does not hold", ref->id);
        return false;
    }

    bool ResolveRoot() {
        if (graph_.Find(ObjectRef{rootId_})) {
            // The root is set only after ResolveReferences has succeeded, so a graph returned with
            // a root has no dangling ids.
            graph_.root = ObjectRef{rootId_};
            return true;
        }
        if (strings_.count(rootId_)) {
            error_ = "nrbf: the root is a string, not an object";
            return false;
        }
        // Succeeds with an empty graph whose root stays the null reference. A top-level null
        // beside real objects does not count.
        if (sawTopLevelNull_ && ids_.empty()) return true;  // a stream of null
        error_ = fmt::format("nrbf: the root object {} is missing", rootId_);
        return false;
    }

    std::span<const uint8_t> in_;
    // The next unread byte; Need relies on it never passing the end of in_.
    size_t pos_ = 0;
    const ReadOptions& options_;
    std::unordered_set<std::string> expected_;
    std::string error_;
    Graph graph_;
    int32_t rootId_ = 0;
    bool sawTopLevelNull_ = false;
    size_t objectCount_ = 0;
    size_t itemCount_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    // Keyed by the id of the declaring object. Node-based storage lets ReadClass hold a pointer to
    // a shape while nested records add more.
    std::unordered_map<int32_t, ClassShape> shapes_;
    std::unordered_map<int32_t, std::string> strings_;
    // Ids of classes, arrays and strings alike, whereas graph_ holds no strings.
    std::unordered_set<int32_t> ids_;
};

}  // namespace

std::optional<Graph> Reader::Read(std::span<const uint8_t> bytes, const ReadOptions& options,
                                  std::string* error) {
    // A fresh reader per call means no ids, counters or libraries carry over from one stream to
    // the next. When reading fails, the partly filled graph goes away with it; on success the
    // caller's error string is left as it was.
    StreamReader reader(bytes, options);
    std::optional<Graph> graph = reader.Run();
    if (!graph && error) *error = reader.error();
    return graph;
}

}  // namespace engine::nrbf
