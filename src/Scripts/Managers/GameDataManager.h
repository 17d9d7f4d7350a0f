#pragma once
// GameDataManager: owns the one live PlayerData and PlayerSetting for the whole run. It
// creates them on the first start, loads them later (migrating the record when the game
// version changed), and offers the economy operations several features share. Features
// change the record's fields directly and then call SavePlayerData.
//
// The record in memory is the truth while the game runs: a save that fails keeps it, tells
// the player once per run of failures, and the next save tries again. A record file that
// does not parse is replaced by its backup, or by a new record when that is damaged too;
// one that is there but cannot be opened is left alone, and the game runs on its backup
// (or on a new record) that is never saved over it. A backup that cannot be opened is
// never replaced either. An index without the record's slot gets the slot back.
//
// Lives on the same object as the save facade DataManager.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/03_System/01_Save/DataManager.h"
#include "Scripts/Managers/MigrationStep.h"
#include "Scripts/PlayerData.h"
#include "Scripts/PlayerSetting.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameDataManager : public VeskStudio::Frame::_01_Base::SingletonMono<GameDataManager> {
  public:
    /// The player record's slot.
    static constexpr int32_t PlayerDataSaveID = 0;

    engine::Ref<VeskStudio::Frame::_03_System::_01_Save::DataManager> _dataManager;
    /// Claims a day, unless the scene authors another limit.
    static constexpr int32_t kDailyRewardTimes = 30;
    int32_t maxDailyRewardTimes = kDailyRewardTimes;
    std::shared_ptr<::PlayerSetting> PlayerSetting;

    // ---- queries ----------------------------------------------------------------------
    const std::shared_ptr<::PlayerData>& PlayerData() const { return _playerData; }
    /// The live record; loaded through the facade only while there is none.
    std::shared_ptr<::PlayerData> GetPlayerData();
    int32_t GetBallCoinNum() const;
    /// Today's claims; 0 on a new day (the day check resets the count then).
    int32_t GetDailyRewardClaimedCountToday();
    bool IsDailyRewardInSameDay();
    int32_t GetDailyRewardNormalRewardResult() const;
    int32_t GetDailyRewardSpecialRewardResult() const;
    std::shared_ptr<::PlayerSetting> GetPlayerSetting() const { return PlayerSetting; }

    // ---- saving -----------------------------------------------------------------------
    /// Does nothing for null, or while the record on the disk could not be opened.
    void SavePlayerData(const std::shared_ptr<::PlayerData>& playerData);
    void SavePlayerData() { SavePlayerData(_playerData); }
    void SavePlayerSetting(const std::shared_ptr<::PlayerSetting>& playerSetting);

    // ---- economy ----------------------------------------------------------------------
    void AddBallCoinNum(int32_t addNum);
    /// Never below 0; callers check the balance first.
    void SubBallCoinNum(int32_t subNum);
    void SendNormalDailyReward();
    void SendSpecialDailyReward();
    /// Buys one booster ("booster001".."booster003") for `price` coins.
    void SendBoosterToPlayer(const std::string& id, int32_t price);

    // ---- migration --------------------------------------------------------------------
    /// Makes the live record a deep copy of `oldData`, then runs the steps after
    /// `oldVersionStr` up to `currentVersionStr`. False (logged) when a version does not
    /// parse; the copy is live then, but nothing is saved.
    bool MigrateData(const std::shared_ptr<::PlayerData>& oldData, const std::string& oldVersionStr,
                     const std::string& currentVersionStr);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void LoadOrCreateData();
    void LoadSettings();
    void StartNewRecord(
        const VeskStudio::Frame::_03_System::_01_Save::SaveManager::LoadReport& report);
    static bool HoldsUnreadable(
        const VeskStudio::Frame::_03_System::_01_Save::SaveManager::LoadReport& report);
    void RunOnUnsavedRecord(
        const VeskStudio::Frame::_03_System::_01_Save::SaveManager::LoadReport& report);
    void PlayOnBackup(const std::shared_ptr<::PlayerData>& restored);
    void KeepRestoredRecord(
        const std::shared_ptr<::PlayerData>& restored,
        const VeskStudio::Frame::_03_System::_01_Save::SaveManager::LoadReport& report);
    void NoteSaveResult(bool saved);
    std::vector<MigrationStep> BuildMigrationSteps();
    bool HasRecord(const char* operation) const;
    /// Shown at once, or on the first frame when asked for while starting up.
    void ShowTips(const std::string& text);
    template <class... A>
    void Raise(const std::string& eventName, A... payload) const;

    std::shared_ptr<::PlayerData> _playerData;
    /// The record file could not be opened: nothing is saved over it this run.
    bool _saveBlocked = false;
    /// The last save failed; the player has been told.
    bool _saveFailing = false;
    /// What start-up has to tell the player, shown on the first frame (the UI is up then).
    std::vector<std::string> _startUpTips;
    bool _startingUp = false;
};
