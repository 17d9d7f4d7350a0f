#include "Scripts/BoosterIds.h"

#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"

namespace BoosterIds {

const std::array<BoosterRow, kCount>& Rows() {
    static const std::array<BoosterRow, kCount> rows{{
        {"booster001", RewardType::AccItem01, &PlayerData::booster001, "acc001Btn",
         &ProjectConst::OnAcc001BtnClicked},
        {"booster002", RewardType::AccItem02, &PlayerData::booster002, "acc002Btn",
         &ProjectConst::OnAcc002BtnClicked},
        {"booster003", RewardType::AccItem03, &PlayerData::booster003, "acc003Btn",
         &ProjectConst::OnAcc003BtnClicked},
    }};
    return rows;
}

const BoosterRow* Find(const std::string& id) {
    for (const BoosterRow& row : Rows())
        if (id == row.id) return &row;
    return nullptr;
}

const BoosterRow* Find(RewardType type) {
    for (const BoosterRow& row : Rows())
        if (type == row.rewardType) return &row;
    return nullptr;
}

size_t IndexOf(const BoosterRow& row) {
    return static_cast<size_t>(&row - Rows().data());
}

bool IsBoosterId(const std::string& id) {
    return Find(id) != nullptr;
}

int32_t* CountIn(PlayerData& record, const std::string& id) {
    const BoosterRow* row = Find(id);
    return row ? &(record.*row->count) : nullptr;
}

}  // namespace BoosterIds
