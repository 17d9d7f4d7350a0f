#include "Frame/02_Manager/11_Timer/TimersFile.h"

#include "engine/serialization/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace VeskStudio::Frame::_02_Manager {

using engine::json::Json;

namespace {

// A missing key keeps the default from TimerSaveData and an unknown key is ignored, so {} passes
// as a timer with an empty id. On failure `saved` may be partly filled.
bool ParseItem(const Json& item, TimerSaveData& saved, std::string& why) {
    if (!item.is_object()) return why = "not an object", false;
    if (auto it = item.find("timerId"); it != item.end()) {
        if (!it->is_string()) return why = "timerId is not a string", false;
        saved.timerId = it->get<std::string>();
    }
    if (auto it = item.find("targetTime"); it != item.end()) {
        // Checked as a double first: narrowing an out-of-range double to float is undefined.
        const double seconds = it->is_number() ? it->get<double>() : NAN;
        // The test is negated because NaN compares false with everything: a non-number, turned
        // into NaN above, fails here just as 1e39 does, while 599.5 passes.
        if (!(std::abs(seconds) <= std::numeric_limits<float>::max()))
            return why = "targetTime is not a number of seconds", false;
        saved.targetTime = static_cast<float>(seconds);
    }
    if (auto it = item.find("isRunning"); it != item.end()) {
        if (!it->is_boolean()) return why = "isRunning is not true or false", false;
        saved.isRunning = it->get<bool>();
    }
    if (auto it = item.find("saveTimestamp"); it != item.end()) {
        if (!it->is_number_integer()) return why = "saveTimestamp is not an integer", false;
        saved.saveTimestamp = it->get<int64_t>();
    }
    return true;
}

}  // namespace

TimersFile::Status TimersFile::Parse(std::string_view text, Wrapper<TimerSaveData>& out,
                                     std::string& error) {
    if (text.empty()) return Status::Empty;
    std::optional<Json> json = engine::json::Parse(text, &error);
    if (!json) return Status::Malformed;
    return ReadItems(*json, out, error);
}

TimersFile::Status TimersFile::ReadItems(const Json& json, Wrapper<TimerSaveData>& out,
                                         std::string& error) {
    const auto items = json.is_object() ? json.find("Items") : json.end();
    if (!json.is_object() || items == json.end() || !items->is_array()) return Status::NotAWrapper;
    for (size_t i = 0; i < items->size(); ++i) {
        TimerSaveData saved;
        std::string why;
        if (!ParseItem((*items)[i], saved, why)) {
            error = fmt::format("item {}: {}", i, why);
            return Status::Malformed;
        }
        out.Items.push_back(std::move(saved));
    }
    return Status::Ok;
}

std::string TimersFile::ToJson(const Wrapper<TimerSaveData>& wrapper) {
    Json items = Json::array();
    for (const TimerSaveData& t : wrapper.Items)
        items.push_back({{"timerId", t.timerId},
                         {"targetTime", engine::json::FloatNumber(t.targetTime)},
                         {"isRunning", t.isRunning},
                         {"saveTimestamp", t.saveTimestamp}});
    return engine::json::Dump(Json{{"Items", std::move(items)}});
}

}  // namespace VeskStudio::Frame::_02_Manager
