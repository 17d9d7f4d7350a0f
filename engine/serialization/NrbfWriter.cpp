// NrbfWriter.cpp — sections:
//   output bytes · the stream writer: run, ids and libraries · classes · values · arrays · Writer

#include "engine/serialization/NrbfWriter.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little,
              "the stream is little-endian; add byte swaps here");

namespace {

// ---- output bytes -----------------------------------------------------------------------

class Output {
  public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
    template <class T>
    void Raw(T v) {
        // Copies the value's bytes in native order, which is why the endianness assertion above
        // has to hold.
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        bytes_.insert(bytes_.end(), b, b + sizeof(T));
    }
    void I32(int32_t v) { Raw(v); }
    /// LengthPrefixedString: 7-bit groups of the byte length, low first, then UTF-8.
    void String(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        // Each byte but the last carries the high bit to say more follow. A length of 300 goes out
        // as AC 02: the low seven bits with the flag, then 300 >> 7 = 2.
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    std::vector<uint8_t>& bytes() { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

/// Names the value being written, for messages; text is only made when one is needed.
// ---- the stream writer: run, ids and libraries ------------------------------------------

struct Where {
    // Both views point into strings of the graph, so a Where must not outlive it.
    std::string_view owner;
    std::string_view member;
    // The array's id in the stream, not its id in the graph; used in the text only when owner is
    // empty.
    int32_t arrayId = 0;
    std::string Text() const {
        return owner.empty() ? fmt::format("array {}", arrayId)
                             : fmt::format("{}.{}", owner, member);
    }
};

// Writes the objects reachable from the root in first-in, first-out order. Writing one object may
// queue others, and a reference needs only the target's stream id, so nesting in the graph never
// becomes recursion here.
class StreamWriter {
  public:
    explicit StreamWriter(const Graph& graph) : graph_(graph) {}

    bool Run() {
        out_.Record(RecordType::SerializedStreamHeader);
        if (!graph_.root) {
            out_.I32(0);
            WriteHeaderTail();
            out_.Record(RecordType::ObjectNull);
            out_.Record(RecordType::MessageEnd);
            return true;
        }
        // The header names the root before any object is written, so the root is scheduled first
        // and takes id 1.
        out_.I32(Schedule(graph_.root));
        WriteHeaderTail();
        // Ends even when objects refer to each other in a cycle, because Schedule queues a graph
        // id only once. Objects that nothing reachable refers to are left out.
        while (!queue_.empty()) {
            const ObjectRef next = queue_.front();
            queue_.pop_front();
            if (!WriteObject(next)) return false;
        }
        out_.Record(RecordType::MessageEnd);
        return true;
    }

    std::vector<uint8_t>& bytes() { return out_.bytes(); }
    const std::string& error() const { return error_; }

  private:
    // The class record that later objects of the same name and shape can point back to. The shape
    // pointer refers into the graph, which must stay unchanged during the run.
    struct Metadata {
        int32_t id;
        const ClassObject* shape;
    };

    void WriteHeaderTail() {
        out_.I32(-1);  // header id: no remoting headers
        out_.I32(1);   // major version
        out_.I32(0);   // minor version
    }

    bool Fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    // Objects, inline strings and libraries all draw from this one counter, so no two of them
    // share an id.
    int32_t NewId() { return nextId_++; }

    /// The stream id of an object, queueing it for writing the first time it is seen.
    int32_t Schedule(ObjectRef ref) {
        // The 0 is a placeholder, replaced at once when the entry is new; a known object keeps its
        // id and is not queued again.
        auto [it, fresh] = streamIds_.try_emplace(ref.id, 0);
        if (fresh) {
            it->second = NewId();
            queue_.push_back(ref);
        }
        return it->second;
    }

    // Emits a whole record on first use, so it may only be called between records, never after
    // another record's first byte.
    int32_t LibraryId(const std::string& library) {
        auto [it, fresh] = libraries_.try_emplace(library, 0);
        if (fresh) {
            it->second = NewId();
            out_.Record(RecordType::BinaryLibrary);
            out_.I32(it->second);
            out_.String(library);
        }
        return it->second;
    }

    /// Library records go before the record that first names their id.
    void DeclareLibraries(const ClassObject& c) {
        // An empty library name marks a system class, which has no library record.
        if (!c.library.empty()) LibraryId(c.library);
        for (const Member& m : c.members)
            if (m.type.binaryType == BinaryType::Class) LibraryId(m.type.library);
    }

    // ---- classes ----

    bool WriteObject(ObjectRef ref) {
        // Member and element references are checked before they are queued, so this lookup catches
        // a root that is missing from the graph.
        const Object* object = graph_.Find(ref);
        if (!object)
            return Fail(fmt::format("object {} is referenced but not in the graph", ref.id));
        const int32_t id = streamIds_.at(ref.id);
        if (const auto* c = std::get_if<ClassObject>(object)) return WriteClass(id, *c);
        return WriteArray(id, std::get<ArrayObject>(*object));
    }

    // Compares member names and types in order and ignores values. The class name is not compared
    // because the caller has already looked the metadata up by it.
    static bool SameShape(const ClassObject& a, const ClassObject& b) {
        if (a.library != b.library || a.members.size() != b.members.size()) return false;
        for (size_t i = 0; i < a.members.size(); ++i)
            if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type))
                return false;
        return true;
    }

    bool WriteClass(int32_t id, const ClassObject& c) {
        auto known = metadata_.find(c.name);
        if (known != metadata_.end() && SameShape(*known->second.shape, c)) {
            // The short form: the object's own id, then the id of the object whose record carried
            // the names and types.
            out_.Record(RecordType::ClassWithId);
            out_.I32(id);
            out_.I32(known->second.id);
        } else {
            WriteClassHeader(id, c);
            // The first shape seen under a name stays the reusable one. With shapes A, B, B under
            // one name, both B objects get full headers and a later A still gets the short form.
            if (known == metadata_.end()) metadata_.emplace(c.name, Metadata{id, &c});
        }
        for (const Member& m : c.members)
            if (!WriteMemberValue(m.type, m.value, Where{c.name, m.name, 0})) return false;
        return true;
    }

    void WriteClassHeader(int32_t id, const ClassObject& c) {
        // Must come before the class record's first byte, and it also fills the entries that the
        // libraries_.at calls below rely on.
        DeclareLibraries(c);
        const bool system = c.library.empty();
        out_.Record(system ? RecordType::SystemClassWithMembersAndTypes
                           : RecordType::ClassWithMembersAndTypes);
        out_.I32(id);
        out_.String(c.name);
        out_.I32(static_cast<int32_t>(c.members.size()));
        // Three passes, because the record holds all names, then all type bytes, then all
        // additional info, rather than one group per member.
        for (const Member& m : c.members) out_.String(m.name);
        for (const Member& m : c.members) out_.U8(static_cast<uint8_t>(m.type.binaryType));
        for (const Member& m : c.members) WriteAdditionalInfo(m.type);
        if (!system) out_.I32(libraries_.at(c.library));
    }

    void WriteAdditionalInfo(const TypeInfo& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.U8(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                out_.String(t.className);
                break;
            case BinaryType::Class:
                out_.String(t.className);
                out_.I32(libraries_.at(t.library));
                break;
            // The remaining types are fully described by their type byte, so nothing is added.
            default:
                break;
        }
    }

    // ---- values ----

    bool WritePrimitive(PrimitiveType type, const Value& v, const Where& where) {
        // The match is exact, with no widening: a reader takes the value's width from the declared
        // type, so another type would shift everything after it.
        if (PrimitiveTypeOf(v) != type)
            return Fail(fmt::format("{} is declared {} but holds {}", where.Text(),
                                    PrimitiveTypeName(type), ValueTypeName(v)));
        std::visit(
            [this](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>) {
                    out_.U8(x ? 1 : 0);
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    // Ticks fill the low 62 bits and the kind the top two: kind 1 with 5 ticks
                    // gives 0x4000000000000005.
                    out_.Raw(static_cast<uint64_t>(x.Ticks()) |
                             (static_cast<uint64_t>(x.Kind()) << 62));
                } else if constexpr (std::is_same_v<T, TimeSpan>) {
                    out_.Raw(x.Ticks());
                } else if constexpr (std::is_arithmetic_v<T>) {
                    out_.Raw(x);
                }
            },
            v);
        return true;
    }

    bool WriteMemberValue(const TypeInfo& type, const Value& v, const Where& where) {
        // A primitive member is bare bytes with no record type in front, since the class record
        // already gives its type.
        if (type.binaryType == BinaryType::Primitive)
            return WritePrimitive(type.primitive, v, where);
        return WriteValueRecord(v, where);
    }

    /// A value in record form: null, an inline string, a reference, or a boxed primitive.
    bool WriteValueRecord(const Value& v, const Where& where) {
        if (std::holds_alternative<std::monostate>(v)) {
            out_.Record(RecordType::ObjectNull);
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            out_.Record(RecordType::BinaryObjectString);
            // Each inline string takes a fresh id, so equal strings are written out again rather
            // than shared.
            out_.I32(NewId());
            out_.String(*s);
        } else if (const auto* r = std::get_if<ObjectRef>(&v)) {
            // Checked before scheduling, so the message can name the member or array that holds
            // the reference.
            if (!graph_.Find(*r))
                return Fail(fmt::format("{} refers to object {}, which is not in the graph",
                                        where.Text(), r->id));
            const int32_t target = Schedule(*r);
            out_.Record(RecordType::MemberReference);
            out_.I32(target);
        } else {
            out_.Record(RecordType::MemberPrimitiveTyped);
            // The declared type does not settle what is boxed here, so the primitive's type goes
            // in front of its bytes.
            out_.U8(static_cast<uint8_t>(PrimitiveTypeOf(v)));
            return WritePrimitive(PrimitiveTypeOf(v), v, where);
        }
        return true;
    }

    // ---- arrays ----

    void WriteNullRun(size_t count) {
        // Picks the shortest record: one byte for a single null, two bytes for 2 to 255, five
        // bytes from 256 up. Callers never pass 0.
        if (count == 1) {
            out_.Record(RecordType::ObjectNull);
        } else if (count < 256) {
            out_.Record(RecordType::ObjectNullMultiple256);
            out_.U8(static_cast<uint8_t>(count));
        } else {
            out_.Record(RecordType::ObjectNullMultiple);
            out_.I32(static_cast<int32_t>(count));
        }
    }

    bool WriteArray(int32_t id, const ArrayObject& a) {
        const TypeInfo& e = a.elementType;
        const auto length = static_cast<int32_t>(a.items.size());
        const Where where{{}, {}, id};
        if (e.binaryType == BinaryType::Primitive) {
            out_.Record(RecordType::ArraySinglePrimitive);
            out_.I32(id);
            out_.I32(length);
            out_.U8(static_cast<uint8_t>(e.primitive));
            // Elements are packed back to back without record types, so a null among them fails
            // the type check.
            for (const Value& v : a.items)
                if (!WritePrimitive(e.primitive, v, where)) return false;
            return true;
        }
        if (e.binaryType == BinaryType::String || e.binaryType == BinaryType::Object) {
            out_.Record(e.binaryType == BinaryType::String ? RecordType::ArraySingleString
                                                           : RecordType::ArraySingleObject);
            out_.I32(id);
            out_.I32(length);
        } else {
            // Has to precede the BinaryArray byte, since the element type info below refers to the
            // library by id.
            if (e.binaryType == BinaryType::Class) LibraryId(e.library);
            out_.Record(RecordType::BinaryArray);
            out_.I32(id);
            out_.U8(0);  // single-dimensional, zero-based
            // The rank, followed by one length for that single dimension.
            out_.I32(1);
            out_.I32(length);
            out_.U8(static_cast<uint8_t>(e.binaryType));
            WriteAdditionalInfo(e);
        }
        return WriteElements(a.items, where);
    }

    // Gathers neighbouring nulls into one record: "a", null, null, "b" becomes a string, a run of
    // 2 and a string.
    bool WriteElements(const std::vector<Value>& items, const Where& where) {
        size_t nulls = 0;
        for (const Value& v : items) {
            if (std::holds_alternative<std::monostate>(v)) {
                ++nulls;
                continue;
            }
            if (nulls) WriteNullRun(std::exchange(nulls, 0));
            if (!WriteValueRecord(v, where)) return false;
        }
        // Nulls at the end have no later value to flush them; without this the records would cover
        // fewer elements than the declared length.
        if (nulls) WriteNullRun(nulls);
        return true;
    }

    const Graph& graph_;
    Output out_;
    std::string error_;
    // Starts at 1, leaving 0 for the header of a null root.
    int32_t nextId_ = 1;
    // Maps graph ids to stream ids; the two numberings are independent.
    std::unordered_map<int32_t, int32_t> streamIds_;
    std::map<std::string, int32_t> libraries_;
    std::map<std::string, Metadata> metadata_;
    std::deque<ObjectRef> queue_;
};

}  // namespace

// ---- Writer -----------------------------------------------------------------------------

std::optional<std::vector<uint8_t>> Writer::Write(const Graph& graph, std::string* error) {
    StreamWriter writer(graph);
    if (!writer.Run()) {
        // On failure the partly filled buffer is dropped with the writer, so the caller gets no
        // bytes.
        if (error) *error = "nrbf: cannot write: " + writer.error();
        return std::nullopt;
    }
    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(writer.bytes());
}

}  // namespace engine::nrbf
