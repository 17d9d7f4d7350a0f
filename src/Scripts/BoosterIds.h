#pragma once
// BoosterIds: the three boosters, one row each: the purchase id ("booster001" ..
// "booster003"), the reward type a reward panel pays it as, the record count it names, the
// in-game panel's button and the request that button raises. The shop, the reward panels,
// the in-game panel, the accelerator, the data loader and the bot all walk this one table.

#include "Scripts/So/RewardType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class PlayerData;

namespace BoosterIds {

struct BoosterRow {
    const char* id;              ///< purchase id, also the icon's name
    RewardType rewardType;       ///< what a reward slot that pays this booster says
    int32_t PlayerData::*count;  ///< the record's stock of it
    const char* buttonName;      ///< the in-game panel's button object
    const std::string* request;  ///< the event the button raises for AcceleratorManager
};

inline constexpr size_t kCount = 3;

// What the in-game panel looks for on each booster's button (a row's buttonName).
inline constexpr const char* kAdBadge = "Ad";          ///< shown when none is in stock
inline constexpr const char* kNumberBadge = "Number";  ///< the stock, in a text under it

/// Acc001 (blaster), Acc002 (pick one bead), Acc003 (shake), in that order.
const std::array<BoosterRow, kCount>& Rows();
/// The row for a purchase id, or null.
const BoosterRow* Find(const std::string& id);
/// The row a reward type pays, or null (coins are not a booster).
const BoosterRow* Find(RewardType type);
/// A row's place in Rows(): the index of the per-booster things its users keep.
size_t IndexOf(const BoosterRow& row);

/// True for "booster001", "booster002" and "booster003".
bool IsBoosterId(const std::string& id);
/// The record's count that `id` names, or null for an id that is not a booster.
int32_t* CountIn(PlayerData& record, const std::string& id);

}  // namespace BoosterIds
