#pragma once
// A record's fields (RecordFields.h) as a JSON object: every field by name in declaration
// order, computed values after the fields they follow, nested records as objects, lists as
// arrays. Reading sets what the text holds and leaves the rest at its defaults; computed
// values are ignored; a member of the wrong type throws engine::json::Json::exception.

#include "Frame/03_System/01_Save/RecordFields.h"
#include "engine/serialization/Json.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

template <Record R>
engine::json::Json RecordToJson(const R& record);
template <Record R>
std::shared_ptr<R> RecordFromJson(const engine::json::Json& j);

namespace detail {

template <class M>
engine::json::Json MemberToJson(const M& m) {
    using engine::json::Json;
    if constexpr (RecordList<M>::value) {
        Json out = Json::array();
        for (const auto& item : m) out.push_back(item ? RecordToJson(*item) : Json());
        return out;
    } else if constexpr (RecordPointer<M>::value) {
        return m ? RecordToJson(*m) : Json();
    } else if constexpr (std::is_same_v<M, float>) {
        return engine::json::FloatNumber(m);
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<int32_t>(m);
    } else {
        return m;
    }
}

template <class M>
void MemberFromJson(const engine::json::Json& j, M& out) {
    using engine::json::Json;
    if constexpr (RecordList<M>::value) {
        out.clear();
        for (const Json& item : j.get_ref<const Json::array_t&>())
            if (!item.is_null())
                out.push_back(RecordFromJson<typename RecordList<M>::Element>(item));
    } else if constexpr (RecordPointer<M>::value) {
        out = RecordFromJson<typename RecordPointer<M>::Element>(j);
    } else if constexpr (std::is_enum_v<M>) {
        out = static_cast<M>(j.get<int32_t>());
    } else {
        j.get_to(out);
    }
}

}  // namespace detail

template <Record R>
engine::json::Json RecordToJson(const R& record) {
    engine::json::Json j = engine::json::Json::object();
    ForEachField<R>([&](const auto& field) {
        const std::string name(field.name);
        if constexpr (IsComputed<std::decay_t<decltype(field)>>::value)
            j[name] = (record.*field.getter)();
        else
            j[name] = detail::MemberToJson(record.*field.member);
    });
    return j;
}

template <Record R>
std::shared_ptr<R> RecordFromJson(const engine::json::Json& j) {
    auto record = std::make_shared<R>();
    ForEachField<R>([&](const auto& field) {
        if constexpr (!IsComputed<std::decay_t<decltype(field)>>::value) {
            auto it = j.find(std::string(field.name));
            if (it != j.end() && !it->is_null())
                detail::MemberFromJson(*it, (*record).*field.member);
        }
    });
    return record;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
