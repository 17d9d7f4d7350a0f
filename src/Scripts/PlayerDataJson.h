#pragma once
// PlayerData as JSON text, the way data migration copies a record: every field by name in
// declaration order; the daily reward's two computed results are written for readers of
// the text and ignored when reading back.

#include "Scripts/PlayerData.h"
#include "engine/serialization/Json.h"

#include <memory>
#include <string>

class PlayerDataJson {
  public:
    static engine::json::Json ToJson(const PlayerData& data);
    static std::string ToText(const PlayerData& data) { return engine::json::Dump(ToJson(data)); }
    /// Null with the reason in `error` when the text is not such a record.
    static std::shared_ptr<PlayerData> FromText(const std::string& text, std::string& error);
    /// A deep copy made through the text.
    static std::shared_ptr<PlayerData> Copy(const PlayerData& data, std::string& error) {
        return FromText(ToText(data), error);
    }
};
