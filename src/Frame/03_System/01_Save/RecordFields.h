#pragma once
// RecordFields<T>: a save record's fields, stated once. Each record type that is saved
// specialises it with its class name and a tuple of fields in declaration order; the
// binary writer and reader (RecordNrbf.h) and the JSON copy (RecordJson.h) walk that one
// list, so a field cannot be written by one and forgotten by another.
//
//   template <> struct RecordFields<BallData> {
//       static constexpr std::string_view ClassName = "BallData";
//       static constexpr auto fields = std::make_tuple(
//           Field("id", &BallData::id), Field("ballName", &BallData::ballName));
//   };
//
// How a field is written follows from its member's type: Int32, Boolean, Single, String
// and DateTime primitives; std::vector<int32_t> as List<Int32>; std::vector of shared
// pointers to a record as that record's List<T>; a shared pointer to a record as a
// reference to it (null when empty); an enum with an EnumRecord as .NET writes an enum.

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

template <class T>
struct RecordFields;

/// An enum saved as an object of its class with the one member "value__". Specialise with
/// `ClassName`, the lowest and highest valid values and `Noun` for the error message.
template <class E>
struct EnumRecord;

template <class R, class M>
struct FieldOf {
    using Record = R;
    using Type = M;
    std::string_view name;
    M R::*member;
    bool property;  ///< an auto-property: on the wire "<name>k__BackingField"
};

/// A plain field.
template <class R, class M>
constexpr FieldOf<R, M> Field(std::string_view name, M R::*member) {
    return {name, member, false};
}

/// An auto-property's backing field.
template <class R, class M>
constexpr FieldOf<R, M> Property(std::string_view name, M R::*member) {
    return {name, member, true};
}

/// A value computed from the record, written into the JSON text for its readers only:
/// never saved, ignored when read back.
template <class R, class V>
struct ComputedOf {
    std::string_view name;
    V (R::*getter)() const;
};

template <class R, class V>
constexpr ComputedOf<R, V> Computed(std::string_view name, V (R::*getter)() const) {
    return {name, getter};
}

template <class T>
concept Record = requires {
    RecordFields<T>::fields;
};

template <class T>
struct IsComputed : std::false_type {};
template <class R, class V>
struct IsComputed<ComputedOf<R, V>> : std::true_type {};

template <class T>
struct RecordPointer : std::false_type {};
template <Record T>
struct RecordPointer<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct RecordList : std::false_type {};
template <Record T>
struct RecordList<std::vector<std::shared_ptr<T>>> : std::true_type {
    using Element = T;
};

template <class T>
concept SavedEnum = std::is_enum_v<T> && requires {
    EnumRecord<T>::ClassName;
};

/// Calls fn(field) for each field of record type R, in declaration order.
template <Record R, class Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, RecordFields<R>::fields);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
