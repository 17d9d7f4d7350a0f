#pragma once
// A record's fields (RecordFields.h) to and from the save format's value model: one class
// object per record, members in declaration order, nested records added to the graph
// before the record that holds them. Reading leaves a field the file lacks at its
// default; a null list reads as empty and null list elements are skipped.

#include "Frame/03_System/01_Save/RecordFields.h"
#include "Frame/03_System/01_Save/SaveFormat.h"
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfView.h"

#include <fmt/format.h>
#include <algorithm>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

// The type is built once per record type, on first use, and the reference stays valid afterwards.
// Writer, reader and class collector all take it from here, so they agree on the list's name.
template <Record R>
const engine::nrbf::ListType& RecordListType() {
    static const engine::nrbf::ListType type =
        engine::nrbf::ListType::OfClass(std::string(RecordFields<R>::ClassName), kGameLibrary);
    return type;
}

// Both WriteRecord and ReadField name members through this function; a difference between them
// would make saved properties unreadable.
template <class F>
std::string WireName(const F& field) {
    return field.property ? engine::nrbf::BackingField(field.name) : std::string(field.name);
}

// Declared ahead because the helpers below call these two for nested records, while these two call
// the helpers.
template <Record R>
engine::nrbf::ObjectRef WriteRecord(engine::nrbf::Graph& graph, const R& record);
template <Record R>
std::shared_ptr<R> ReadRecord(const engine::nrbf::Graph& graph, const engine::nrbf::Value& ref,
                              std::string& error);

namespace detail {

using namespace engine::nrbf;

/// The member's declared type and its value (nested objects added to `graph` first).
template <class M>
std::pair<TypeInfo, Value> WriteMember(Graph& graph, const M& m) {
    if constexpr (std::is_same_v<M, std::string>) {
        return {TypeInfo::String(), m};
    } else if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
        std::vector<Value> items(m.begin(), m.end());
        return {TypeInfo::SystemClass(ListType::OfInt32().name),
                AddList(graph, ListType::OfInt32(), std::move(items))};
    } else if constexpr (RecordList<M>::value) {
        using T = typename RecordList<M>::Element;
        std::vector<Value> items;
        for (const auto& item : m)
            items.push_back(item ? Value(WriteRecord(graph, *item)) : Value());
        return {TypeInfo::SystemClass(RecordListType<T>().name),
                AddList(graph, RecordListType<T>(), std::move(items))};
    } else if constexpr (RecordPointer<M>::value) {
        using T = typename RecordPointer<M>::Element;
        return {TypeInfo::Class(std::string(RecordFields<T>::ClassName), kGameLibrary),
                m ? Value(WriteRecord(graph, *m)) : Value()};
    } else if constexpr (SavedEnum<M>) {
        const std::string name(EnumRecord<M>::ClassName);
        ClassObject e{name, kGameLibrary, {}};
        e.Add("value__", TypeInfo::Primitive(PrimitiveType::Int32), static_cast<int32_t>(m));
        return {TypeInfo::Class(name, kGameLibrary), graph.Add(std::move(e))};
    } else {
        const Value value = m;
        return {TypeInfo::Primitive(PrimitiveTypeOf(value)), value};
    }
}

template <class T>
void ReadRecordList(const Graph& graph, const Value& list, std::vector<std::shared_ptr<T>>& out,
                    std::string& error) {
    auto items = ListItems(graph, list, RecordListType<T>(), error);
    if (!items) return;
    // Clearing waits until the list has been accepted; a refused list leaves `out` as it was.
    out.clear();
    for (const Value& item : *items)
        if (auto read = ReadRecord<T>(graph, item, error)) out.push_back(std::move(read));
}

inline void ReadIntList(const Graph& graph, const Value& list, std::vector<int32_t>& out,
                        std::string& error) {
    auto items = ListItems(graph, list, ListType::OfInt32(), error);
    if (!items) return;
    out.clear();
    for (const Value& item : *items)
        if (const auto* n = std::get_if<int32_t>(&item)) out.push_back(*n);
}

/// The enum object's value; a value outside the enumeration is an error.
template <class E>
void ReadEnum(const Graph& graph, const Value& ref, std::string_view field, E& out,
              std::string& error) {
    ClassView v(graph, ref, EnumRecord<E>::ClassName, error);
    // Starting from the field's current value means that a read which stores nothing keeps it.
    int32_t value = static_cast<int32_t>(out);
    v.Read("value__", value);
    if (!error.empty()) return;
    // Only the two ends are compared, so this suits enumerations without gaps: with First 0 and
    // Last 3, 2 passes and 4 is an error. The cast comes after the check, so `out` never receives
    // a rejected number.
    if (value < static_cast<int32_t>(EnumRecord<E>::First) ||
        value > static_cast<int32_t>(EnumRecord<E>::Last)) {
        error = fmt::format("{} {} is not a {}", field, value, EnumRecord<E>::Noun);
        return;
    }
    out = static_cast<E>(value);
}

template <class R, class F>
void ReadField(ClassView& v, R& record, const F& field, std::string& error) {
    using M = typename F::Type;
    M& out = record.*field.member;
    const std::string name = WireName(field);
    // These types are stored as separate objects and need a helper to follow the reference; the
    // remaining ones are read in place by the view.
    if constexpr (std::is_same_v<M, std::vector<int32_t>> || RecordList<M>::value ||
                  RecordPointer<M>::value || SavedEnum<M>) {
        if (!v.ok()) return;
        const Value& value = v.Get(name);
        // A null value leaves the member as the new record was constructed with it, and raises no
        // error.
        if (std::holds_alternative<std::monostate>(value)) return;
        if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
            ReadIntList(v.graph(), value, out, error);
        } else if constexpr (RecordList<M>::value) {
            ReadRecordList(v.graph(), value, out, error);
        } else if constexpr (RecordPointer<M>::value) {
            out = ReadRecord<typename RecordPointer<M>::Element>(v.graph(), value, error);
        } else {
            // The plain field name is passed, not the wire name, so the message stays readable for
            // a property.
            ReadEnum(v.graph(), value, field.name, out, error);
        }
    } else {
        v.Read(name, out);
    }
}

// Declared ahead because this and CollectMemberClasses call each other.
template <Record R>
void CollectClasses(std::vector<std::string>& out);

template <class M>
void CollectMemberClasses(std::vector<std::string>& out) {
    auto add = [&](std::string name) {
        // Names are kept once each, in the order first met. Strings and plain primitives match no
        // branch below and add nothing, as they are not class objects.
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(std::move(name));
    };
    if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
        add(ListType::OfInt32().name);
    } else if constexpr (RecordList<M>::value) {
        add(RecordListType<typename RecordList<M>::Element>().name);
        CollectClasses<typename RecordList<M>::Element>(out);
    } else if constexpr (RecordPointer<M>::value) {
        CollectClasses<typename RecordPointer<M>::Element>(out);
    } else if constexpr (SavedEnum<M>) {
        add(std::string(EnumRecord<M>::ClassName));
    }
}

template <Record R>
void CollectClasses(std::vector<std::string>& out) {
    const std::string name(RecordFields<R>::ClassName);
    // The name is recorded before the fields are visited, which is what ends the recursion: a
    // record type holding a list of its own type finds itself here on the second visit and
    // returns.
    if (std::find(out.begin(), out.end(), name) != out.end()) return;
    out.push_back(name);
    ForEachField<R>([&](const auto& field) {
        using F = std::decay_t<decltype(field)>;
        if constexpr (!IsComputed<F>::value) CollectMemberClasses<typename F::Type>(out);
    });
}

}  // namespace detail

// Sharing is not preserved: two pointers to the same record write two objects. The recursion
// follows the pointers, so it ends only if no record reaches itself through its fields.
template <Record R>
engine::nrbf::ObjectRef WriteRecord(engine::nrbf::Graph& graph, const R& record) {
    engine::nrbf::ClassObject c{std::string(RecordFields<R>::ClassName), kGameLibrary, {}};
    ForEachField<R>([&](const auto& field) {
        if constexpr (!IsComputed<std::decay_t<decltype(field)>>::value) {
            // This call may add nested objects to the graph, while `c` itself is added only after
            // its last field.
            auto [type, value] = detail::WriteMember(graph, record.*field.member);
            c.Add(WireName(field), std::move(type), std::move(value));
        }
    });
    return graph.Add(std::move(c));
}

/// Null when `ref` is null, and null with `error` set when the object is not such a record.
template <Record R>
std::shared_ptr<R> ReadRecord(const engine::nrbf::Graph& graph, const engine::nrbf::Value& ref,
                              std::string& error) {
    engine::nrbf::ClassView v(graph, ref, RecordFields<R>::ClassName, error);
    if (!v.ok()) return nullptr;
    auto record = std::make_shared<R>();
    ForEachField<R>([&](const auto& field) {
        if constexpr (!IsComputed<std::decay_t<decltype(field)>>::value)
            detail::ReadField(v, *record, field, error);
    });
    // Field helpers report only through `error`, so it is tested once more at the end. It must be
    // empty on entry, since a message left from an earlier read would turn a good record into
    // null.
    return error.empty() ? record : nullptr;
}

/// A graph whose root is `record`.
template <Record R>
engine::nrbf::Graph WriteRecordGraph(const R& record) {
    engine::nrbf::Graph graph;
    graph.root = WriteRecord(graph, record);
    return graph;
}

/// Every class a graph rooted at R may hold: the record, its nested records, their lists.
template <Record R>
std::vector<std::string> RecordClasses() {
    std::vector<std::string> names;
    // The root's name comes first, then those of its fields in order. A record A with a list of B
    // yields A, the list's name, then B.
    detail::CollectClasses<R>(names);
    return names;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
