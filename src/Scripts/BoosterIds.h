#pragma once
// BoosterIds: the three purchase ids ("booster001" .. "booster003") and the record count
// each one names. The shop, the reward panels and the data loader share this one list.

#include <cstdint>
#include <string>

class PlayerData;

namespace BoosterIds {

/// True for "booster001", "booster002" and "booster003".
bool IsBoosterId(const std::string& id);
/// The record's count that `id` names, or null for an id that is not a booster.
int32_t* CountIn(PlayerData& record, const std::string& id);

}  // namespace BoosterIds
