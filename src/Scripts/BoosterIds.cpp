/*
 * Matches ids by exact, case-sensitive comparison and hands back a pointer into the caller's
 * record, so writing through it changes that record directly.
 */
#include "Scripts/BoosterIds.h"

#include "Scripts/PlayerData.h"

namespace BoosterIds {

bool IsBoosterId(const std::string& id) {
    return id == "booster001" || id == "booster002" || id == "booster003";
}

int32_t* CountIn(PlayerData& record, const std::string& id) {
    if (id == "booster001") return &record.booster001;
    if (id == "booster002") return &record.booster002;
    if (id == "booster003") return &record.booster003;
    return nullptr;
}

}  // namespace BoosterIds
