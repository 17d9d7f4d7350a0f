#pragma once
// PlayerData: everything the player owns and has achieved. One live instance, owned by
// GameDataManager; features change its fields and then ask it to save. The field names
// and their order are part of the save file.

#include "Scripts/BallData.h"
#include "Scripts/DailyRewardData.h"
#include "Scripts/DiyScData.h"
#include "Scripts/ScUnlockStatus.h"
#include "Scripts/ShopBallRefreshData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerData {
  public:
    int32_t HighestScore = 0;
    int32_t lastPlayScore = 0;
    std::string currentScId = "1";
    float currentScUnlockProgress = 0.0f;
    int32_t ballCoins = 1000;
    std::vector<std::shared_ptr<ScUnlockStatus>> Unlocks;
    std::vector<std::shared_ptr<DiyScData>> DiyScDatas;
    std::vector<std::shared_ptr<BallData>> BallDatas;
    std::shared_ptr<::ShopBallRefreshData> ShopBallRefreshData;  ///< null until Init
    std::string lastPCEditorText;
    std::shared_ptr<DailyRewardData> dailyRewardData;  ///< null until Init
    int32_t booster001 = 0;
    bool IsMakingDiySC = false;
    int32_t booster002 = 0;
    int32_t booster003 = 0;
    bool isGetStaterPack = false;

    /// Fills a freshly constructed record for a new player; does not save.
    void Init();
    /// The entry for bracelet `id`, appended when there is none.
    std::shared_ptr<ScUnlockStatus> GetOrCreateUnlockStatus(const std::string& id);
    /// Clears isUnderWork everywhere, then returns record `id`, or appends a new one in
    /// the composing state.
    std::shared_ptr<DiyScData> GetDiyScData(int32_t id);
    /// The stock entry for bead kind `id` (its name kept), appended when there is none.
    std::shared_ptr<BallData> GetBallData(int32_t id, const std::string& name);
};
