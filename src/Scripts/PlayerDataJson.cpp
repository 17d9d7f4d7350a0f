#include "Scripts/PlayerDataJson.h"

#include "Frame/03_System/01_Save/RecordJson.h"
#include "Scripts/PlayerDataFields.h"

using engine::json::Json;
using VeskStudio::Frame::_03_System::_01_Save::RecordFromJson;
using VeskStudio::Frame::_03_System::_01_Save::RecordToJson;

Json PlayerDataJson::ToJson(const PlayerData& d) {
    return RecordToJson(d);
}

std::shared_ptr<PlayerData> PlayerDataJson::FromText(const std::string& text, std::string& error) {
    std::optional<Json> j = engine::json::Parse(text, &error);
    if (!j) return nullptr;
    if (!j->is_object()) {
        error = "a player record is a JSON object";
        return nullptr;
    }
    try {
        // A field of the wrong JSON type throws here; the catch turns that into an error text,
        // while other exception types still reach the caller.
        return RecordFromJson<PlayerData>(*j);
    } catch (const Json::exception& e) {
        error = e.what();
        return nullptr;
    }
}
