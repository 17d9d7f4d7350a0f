/*
 * Turns the text of a gift-code reply into plain records, tolerating malformed input instead of
 * throwing on it. Object admits only text that parses to a JSON object, and Read then copies one
 * member at a time if its type fits. Both parse functions take this path and skip nested parts
 * they cannot use, so one bad member does not reject the whole reply.
 */
#include "Frame/02_Manager/10_SDK/TapTap/TapGiftRecords.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <type_traits>

namespace VeskStudio::Frame::_02_Manager {

namespace {

using nlohmann::json;

std::optional<json> Object(std::string_view text) {
    // With exceptions switched off, a syntax error yields a discarded value, tested below. Valid
    // JSON such as "[1]" is refused too, as it is no object.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

template <class T>
void Read(const json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->template get<bool>();
    } else {
        // Integers only, in range: a 32-bit field never takes a wrapped value.
        if (it->is_number_integer()) {
            // The value is widened first and then compared: 3000000000 for an int32_t field
            // exceeds 2147483647, so the field keeps its old value. A number written as 1.0 is a
            // float and does not get this far.
            const auto v = it->template get<int64_t>();
            if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
                out = static_cast<T>(v);
        }
    }
}

}  // namespace

std::optional<TapGiftJsonData> ParseTapGiftJsonData(std::string_view text) {
    std::optional<json> j = Object(text);
    if (!j) return std::nullopt;
    TapGiftJsonData data;
    Read(*j, "activity_id", data.activity_id);
    Read(*j, "content", data.content);
    Read(*j, "nonce_str", data.nonce_str);
    Read(*j, "sign", data.sign);
    Read(*j, "timestamp", data.timestamp);
    Read(*j, "success", data.success);
    Read(*j, "error", data.error);
    Read(*j, "c_sign", data.c_sign);
    if (auto it = j->find("content_obj"); it != j->end() && it->is_array()) {
        for (const json& item : *it) {
            // Skipped elements leave no gap, so positions in content_obj may differ from those in
            // the reply.
            if (!item.is_object()) continue;
            ContentObj obj;
            Read(item, "name", obj.name);
            Read(item, "number", obj.number);
            data.content_obj.push_back(std::move(obj));
        }
    }
    if (auto it = j->find("custom"); it != j->end() && it->is_object()) {
        if (auto s = it->find("seasons"); s != it->end() && s->is_array())
            for (const json& season : *s)
                if (season.is_string()) data.custom.seasons.push_back(season.get<std::string>());
    }
    return data;
}

std::optional<TapGiftErrorResponse> ParseTapGiftErrorResponse(std::string_view text) {
    std::optional<json> j = Object(text);
    if (!j) return std::nullopt;
    TapGiftErrorResponse response;
    Read(*j, "error", response.error);
    Read(*j, "message", response.message);
    // info stays empty unless the member is an object, and GetErrorMessage then returns an empty
    // string.
    if (auto it = j->find("info"); it != j->end() && it->is_object()) {
        TapGiftErrorInfo info;
        Read(*it, "dev_message", info.dev_message);
        Read(*it, "hint", info.hint);
        response.info = std::move(info);
    }
    return response;
}

}  // namespace VeskStudio::Frame::_02_Manager
