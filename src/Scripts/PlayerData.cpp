/*
 * Sets up a new player's record and finds its unlock, workshop and bead entries by walking each
 * list, appending an entry when no id matches. The returned pointer shares the entry held in the
 * list, so a caller's change is in the record at once and only needs saving.
 */
#include "Scripts/PlayerData.h"

#include "engine/time/Clock.h"
#include "engine/time/InvariantDateText.h"

void PlayerData::Init() {
    ShopBallRefreshData = std::make_shared<::ShopBallRefreshData>();
    ShopBallRefreshData->LastRefreshDate =
        engine::InvariantDateText::FormatFull(engine::Clock::UtcNow());
    ShopBallRefreshData->canRefresh = true;
    dailyRewardData = std::make_shared<DailyRewardData>();
    // Taken from Now, while the shop date above comes from UtcNow, so the two texts are not on one
    // clock.
    dailyRewardData->LastClaimDate = engine::InvariantDateText::FormatFull(engine::Clock::Now());
    booster001 = 0;
    booster002 = 0;
    booster003 = 0;
    isGetStaterPack = false;
}

std::shared_ptr<ScUnlockStatus> PlayerData::GetOrCreateUnlockStatus(const std::string& id) {
    for (const auto& status : Unlocks)
        if (status->Id == id) return status;
    auto status = std::make_shared<ScUnlockStatus>();
    status->Id = id;
    Unlocks.push_back(status);
    return status;
}

std::shared_ptr<DiyScData> PlayerData::GetDiyScData(int32_t id) {
    for (const auto& data : DiyScDatas) data->isUnderWork = false;
    for (const auto& data : DiyScDatas)
        if (data->id == id) return data;
    auto data = std::make_shared<DiyScData>();
    // The new id is the list size plus one, not the id asked for: with 2 records, asking for 9
    // appends id 3.
    data->id = static_cast<int32_t>(DiyScDatas.size()) + 1;
    DiyScDatas.push_back(data);
    return data;
}

std::shared_ptr<BallData> PlayerData::GetBallData(int32_t id, const std::string& name) {
    for (const auto& ball : BallDatas)
        if (ball->id == id) return ball;
    auto ball = std::make_shared<BallData>();
    ball->id = id;
    ball->ballName = name;
    BallDatas.push_back(ball);
    return ball;
}
