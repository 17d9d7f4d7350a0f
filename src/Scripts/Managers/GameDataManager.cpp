#include "Scripts/Managers/GameDataManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/PlayerDataFormat.h"
#include "Scripts/PlayerDataJson.h"
#include "Scripts/ProjectConst.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/InvariantDateText.h"

#include <algorithm>
#include <limits>
#include <utility>

using engine::Log;
using VeskStudio::Frame::_02_Manager::AudioManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::UIManager;
using VeskStudio::Frame::_03_System::_01_Save::DataManager;
using VeskStudio::Frame::_03_System::_01_Save::SaveFileStatus;
using VeskStudio::Frame::_03_System::_01_Save::SaveFormat;
using VeskStudio::Frame::_03_System::_01_Save::SaveManager;
using VeskStudio::Frame::_03_System::_01_Save::SaveSlotNotFound;

namespace {
/// Coin sums stay inside int32 instead of wrapping.
int32_t ClampCoins(int64_t value) {
    // Callers add or subtract in 64 bits before the value gets here. A balance of 2147483647 plus
    // 10 stays at 2147483647, and 5 minus 20 becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

// ---- start-up ------------------------------------------------------------------------

void GameDataManager::OnCreate() {
    SingletonMono::OnCreate();
    // While this is set, ShowTips queues its texts instead of showing them; OnStart delivers them.
    _startingUp = true;
    LoadOrCreateData();
    _startingUp = false;
}

void GameDataManager::LoadOrCreateData() {
    _dataManager = gameObject()->GetComponent<DataManager>();
    if (!_dataManager) {
        Log::Error(
            "VeskFramework: GameDataManager has no DataManager beside it; no player record is "
            "loaded");
        return;
    }
    LoadSettings();
    if (_dataManager->IsNeedInit()) {
        _playerData = std::make_shared<::PlayerData>();
        _playerData->Init();
        NoteSaveResult(_dataManager->InitGameData(_playerData));
        return;
    }
    if (!SaveManager::GetSaveSlot(PlayerDataSaveID)) {
        // An index that lost the slot (rebuilt from other folders, or damaged) must not
        // stop every start: the slot comes back, and whatever its folder holds is read.
        Log::Warning("VeskFramework: the slot index has no slot {}; it is put back",
                     PlayerDataSaveID);
        SaveManager::RestoreSaveSlot(PlayerDataSaveID);
    }
    std::shared_ptr<::PlayerData> loaded =
        _dataManager->LoadGameData<::PlayerData>(PlayerDataSaveID);
    const SaveManager::LoadReport report =
        SaveManager::GetLoadReport(SaveFormat<::PlayerData>::ClassName, PlayerDataSaveID);
    if (!loaded && HoldsUnreadable(report)) return RunOnUnsavedRecord(report);
    if (!loaded) return StartNewRecord(report);
    if (report.status == SaveFileStatus::Unreadable) return PlayOnBackup(loaded);
    if (report.fromBackup) KeepRestoredRecord(loaded, report);
    if (PlayerSetting->versionCode == engine::Application::version()) {
        _playerData = loaded;
        return;
    }
    if (!MigrateData(loaded, PlayerSetting->versionCode, engine::Application::version())) return;
    PlayerSetting->versionCode = engine::Application::version();
    SavePlayerSetting(PlayerSetting);
    SavePlayerData(_playerData);
}

void GameDataManager::LoadSettings() {
    PlayerSetting = _dataManager->LoadSetting<::PlayerSetting>();
    if (PlayerSetting) return;
    // A file that could not be read is kept, not written over by the new settings.
    SaveManager::SetAsideSettingFile(DataManager::settingFileName,
                                     "no settings record could be loaded from it");
    PlayerSetting = std::make_shared<::PlayerSetting>();
    PlayerSetting->versionCode = engine::Application::version();
    SavePlayerSetting(PlayerSetting);
}

// Every feature expects a live record, so slot 0 without a readable one (nor a readable
// backup) starts a new record; damaged files are kept aside first, never overwritten.
void GameDataManager::StartNewRecord(const SaveManager::LoadReport& report) {
    Log::Warning("VeskFramework: slot {} holds no readable player record; starting a new one",
                 PlayerDataSaveID);
    const std::string fileName = SaveFormat<::PlayerData>::ClassName;
    SaveManager::SetAsideSaveFile(fileName, PlayerDataSaveID,
                                  "no player record could be loaded from it");
    // The backup is moved only when it is known to be damaged; with any other status it stays
    // where it is.
    if (report.backupStatus == SaveFileStatus::Corrupt)
        SaveManager::SetAsideSaveFile(fileName + SaveManager::backupSuffix, PlayerDataSaveID,
                                      "no player record could be loaded from it");
    // Only a damaged file is announced to the player. Otherwise the new start leaves just the
    // warning in the log.
    if (report.status == SaveFileStatus::Corrupt) ShowTips("存档已损坏，已重新开始");
    _playerData = std::make_shared<::PlayerData>();
    _playerData->Init();
    SavePlayerData(_playerData);
}

bool GameDataManager::HoldsUnreadable(const SaveManager::LoadReport& report) {
    return report.status == SaveFileStatus::Unreadable ||
           report.backupStatus == SaveFileStatus::Unreadable;
}

// The file or its copy is there but could not be opened (permissions, the disk): it may
// read again later, so neither is written over. The game still needs a record.
void GameDataManager::RunOnUnsavedRecord(const SaveManager::LoadReport& report) {
    Log::Error("VeskFramework: {}; it is left as it is and this run's progress is not saved",
               report.status == SaveFileStatus::Unreadable
                   ? "the player record cannot be opened"
                   : "the player record does not read and its backup cannot be opened");
    if (report.status == SaveFileStatus::Corrupt)
        SaveManager::SetAsideSaveFile(SaveFormat<::PlayerData>::ClassName, PlayerDataSaveID,
                                      "no player record could be loaded from it");
    _saveBlocked = true;
    ShowTips("无法读取存档，本次进度不会保存");
    _playerData = std::make_shared<::PlayerData>();
    _playerData->Init();
}

// The file cannot be opened but its copy reads: the player plays on with what the copy
// holds, and nothing is saved over the file that may open again.
void GameDataManager::PlayOnBackup(const std::shared_ptr<::PlayerData>& restored) {
    Log::Error(
        "VeskFramework: the player record cannot be opened; play goes on from its backup and "
        "this run's progress is not saved");
    _saveBlocked = true;
    ShowTips("无法读取存档，本次进度不会保存");
    _playerData = restored;
}

// The record came from its backup: the damaged file goes aside and a good one replaces it.
void GameDataManager::KeepRestoredRecord(const std::shared_ptr<::PlayerData>& restored,
                                         const SaveManager::LoadReport& report) {
    if (report.status == SaveFileStatus::Corrupt)
        SaveManager::SetAsideSaveFile(SaveFormat<::PlayerData>::ClassName, PlayerDataSaveID,
                                      "the record in it did not parse");
    ShowTips("存档已损坏，已从备份恢复");
    // The record is passed explicitly because _playerData has not been assigned at this point.
    SavePlayerData(restored);
}

void GameDataManager::OnStart() {
    // The queue is emptied as it is taken. _startingUp is already false, so each tip now goes to
    // the UI, or to the log if there is none.
    for (const std::string& tip : std::exchange(_startUpTips, {})) ShowTips(tip);
    if (!PlayerSetting || !AudioManager::Instance) return;
    // Only a switched-off setting acts here; when sound is on, the volume is left as it is.
    if (!PlayerSetting->isBGMOn) AudioManager::Instance->SetBGMVolume(0.0f);
    if (!PlayerSetting->isSFXOn) AudioManager::Instance->SetSOUNDVolume(0.0f);
}

// ---- queries -------------------------------------------------------------------------

std::shared_ptr<::PlayerData> GameDataManager::GetPlayerData() {
    // Never swapped for what the save system holds: a failed save leaves no record there.
    if (_playerData || !_dataManager) return _playerData;
    try {
        _playerData = _dataManager->LoadGameData<::PlayerData>(PlayerDataSaveID);
    } catch (const SaveSlotNotFound& e) {
        Log::Error("VeskFramework: the player record's slot is gone: {}", e.what());
    }
    return _playerData;
}

int32_t GameDataManager::GetBallCoinNum() const {
    return _playerData ? _playerData->ballCoins : 0;
}

// Not a plain read: on a new day the check below resets the counter and saves the record. Once it
// has run with a record present, dailyRewardData is no longer null.
int32_t GameDataManager::GetDailyRewardClaimedCountToday() {
    return IsDailyRewardInSameDay() ? _playerData->dailyRewardData->ClaimedCountToday : 0;
}

bool GameDataManager::IsDailyRewardInSameDay() {
    if (!HasRecord("the daily reward check")) return false;
    auto& daily = _playerData->dailyRewardData;
    const engine::DateTime now = engine::Clock::Now();
    std::string error;
    if (daily) {
        if (auto last = engine::InvariantDateText::ParseExactFull(daily->LastClaimDate, &error)) {
            // Calendar dates are compared, not elapsed time. A stamp from 23:50 and a check at
            // 00:10 are twenty minutes apart but fall on different days, so the counter starts
            // again.
            if (last->Date() == now.Date()) return true;
        } else {
            // A date that cannot be read would block the rewards for good: start a new day.
            Log::Error("VeskFramework: LastClaimDate: {}", error);
        }
    } else {
        daily = std::make_shared<DailyRewardData>();
    }
    // The stamp is set by this check, not by a claim, so the next call on the same day returns
    // true and keeps the count.
    daily->LastClaimDate = engine::InvariantDateText::FormatFull(now);
    daily->ClaimedCountToday = 0;
    SavePlayerData();
    return false;
}

int32_t GameDataManager::GetDailyRewardNormalRewardResult() const {
    const auto* daily = _playerData ? _playerData->dailyRewardData.get() : nullptr;
    // Without daily data a default-constructed DailyRewardData supplies the amount, so a query
    // neither creates nor saves anything.
    return daily ? daily->NormalRewardResult() : DailyRewardData().NormalRewardResult();
}

int32_t GameDataManager::GetDailyRewardSpecialRewardResult() const {
    const auto* daily = _playerData ? _playerData->dailyRewardData.get() : nullptr;
    return daily ? daily->SpecialRewardResult() : DailyRewardData().SpecialRewardResult();
}

// ---- saving --------------------------------------------------------------------------

void GameDataManager::SavePlayerData(const std::shared_ptr<::PlayerData>& playerData) {
    if (!playerData || _saveBlocked) return;
    // Without a DataManager the record goes to SaveManager directly, under the same slot.
    NoteSaveResult(_dataManager ? _dataManager->SaveGameData(playerData, PlayerDataSaveID)
                                : SaveManager::SaveObject(playerData, PlayerDataSaveID));
}

// The save system logs the failure; the player hears of it once, not at every save.
void GameDataManager::NoteSaveResult(bool saved) {
    // Only the change from working to failing shows a tip. The sequence fail, fail, success, fail
    // gives two: one at the first failure and one at the last.
    if (saved || _saveFailing) {
        _saveFailing = !saved;
        return;
    }
    _saveFailing = true;
    ShowTips("存档失败，请检查存储空间");
}

void GameDataManager::SavePlayerSetting(const std::shared_ptr<::PlayerSetting>& playerSetting) {
    if (!playerSetting) return;
    SaveManager::SaveSetting(playerSetting, DataManager::settingFileName);
}

// ---- economy -------------------------------------------------------------------------

void GameDataManager::AddBallCoinNum(int32_t addNum) {
    if (!HasRecord("AddBallCoinNum")) return;
    _playerData->ballCoins = ClampCoins(int64_t{_playerData->ballCoins} + addNum);
    SavePlayerData();
    // The event carries the new total after clamping, not the amount added.
    Raise<int32_t>(ProjectConst::OnPlayerBallCoinNumChange, _playerData->ballCoins);
}

void GameDataManager::SubBallCoinNum(int32_t subNum) {
    if (!HasRecord("SubBallCoinNum")) return;
    _playerData->ballCoins = ClampCoins(int64_t{_playerData->ballCoins} - subNum);
    SavePlayerData();
    Raise<int32_t>(ProjectConst::OnPlayerBallCoinNumChange, _playerData->ballCoins);
}

void GameDataManager::SendNormalDailyReward() {
    if (!HasRecord("SendNormalDailyReward")) return;
    // This call also creates the daily data or resets an old day's count, which the dereference
    // below depends on. A count equal to the maximum is already refused.
    if (GetDailyRewardClaimedCountToday() >= maxDailyRewardTimes) {
        Raise<>(ProjectConst::OnDailyRewardClaimedCountExceed);
        return;
    }
    auto& daily = *_playerData->dailyRewardData;
    AddBallCoinNum(daily.NormalRewardResult());
    daily.ClaimedCountToday += 1;
    SavePlayerData();
    Raise<int32_t>(ProjectConst::OnDailyRewardClaimed, daily.ClaimedCountToday);
}

void GameDataManager::SendSpecialDailyReward() {
    if (!HasRecord("SendSpecialDailyReward")) return;
    if (GetDailyRewardClaimedCountToday() >= maxDailyRewardTimes) {
        Raise<>(ProjectConst::OnDailyRewardClaimedCountExceed);
        return;
    }
    auto& daily = *_playerData->dailyRewardData;
    // Taken before the two counters go up, so the payout is worked out from the state before this
    // claim.
    const int32_t amount = daily.SpecialRewardResult();
    daily.ClaimedCountToday += 1;
    daily.specialClaimCount += 1;
    AddBallCoinNum(amount);
    SavePlayerData();
    Raise<int32_t>(ProjectConst::OnDailyRewardClaimed, daily.ClaimedCountToday);
}

void GameDataManager::SendBoosterToPlayer(const std::string& id, int32_t price) {
    if (!HasRecord("SendBoosterToPlayer")) return;
    // Points at the counter inside the record itself, so raising it changes the record; null means
    // the id is unknown.
    int32_t* count = BoosterIds::CountIn(*_playerData, id);
    if (!count) {  // nothing to buy: no coins taken, no save, no success shown
        Log::Warning("VeskFramework: no booster with the id '{}'; nothing bought", id);
        return;
    }
    // A balance equal to the price is enough and leaves 0 coins.
    if (_playerData->ballCoins < price) {
        ShowTips("资源不够，请获取资源后再购买！");
        return;
    }
    *count += 1;
    // The booster has already been added, so the save inside this call stores the purchase and the
    // payment together.
    SubBallCoinNum(price);
    SavePlayerData();
    ShowTips("购买成功！");
}

// ---- migration -----------------------------------------------------------------------

bool GameDataManager::MigrateData(const std::shared_ptr<::PlayerData>& oldData,
                                  const std::string& oldVersionStr,
                                  const std::string& currentVersionStr) {
    if (!oldData) return false;
    std::string error;
    // The steps work on a copy, so the record that was passed in stays unchanged whatever they do.
    std::shared_ptr<::PlayerData> copy = PlayerDataJson::Copy(*oldData, error);
    if (!copy) {
        Log::Error("VeskFramework: cannot copy the player record for migration: {}", error);
        return false;
    }
    // Has to be in place before any step runs, because the step actions write through _playerData.
    _playerData = copy;
    // Parsed so that the parts compare as numbers: 1.0.10 is later than 1.0.9, although as text it
    // would sort before it.
    const auto oldVersion = engine::Version::Parse(oldVersionStr, &error);
    const auto currentVersion =
        oldVersion ? engine::Version::Parse(currentVersionStr, &error) : std::nullopt;
    if (!oldVersion || !currentVersion) {
        Log::Error("VeskFramework: data migration stopped: {}", error);
        return false;
    }
    // Nothing to do counts as success, so the caller goes on to store the running version.
    if (*oldVersion >= *currentVersion) return true;
    std::vector<MigrationStep> steps = BuildMigrationSteps();
    // Steps run from the oldest target to the newest. The stable sort keeps steps with the same
    // target in the order they were listed.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const MigrationStep& a, const MigrationStep& b) {
                         return a.TargetVersion < b.TargetVersion;
                     });
    // Runs the steps above the old version up to and including the current one. Going from 1.0.1
    // to 1.0.3 runs the steps for 1.0.2 and 1.0.3 but not the one for 1.0.1, whose reset would
    // wipe boosters gained since.
    for (const MigrationStep& step : steps)
        if (*oldVersion < step.TargetVersion && step.TargetVersion <= *currentVersion)
            step.Action();
    return true;
}

std::vector<MigrationStep> GameDataManager::BuildMigrationSteps() {
    std::vector<MigrationStep> steps;
    steps.push_back({engine::Version(1, 0, 1), [this] {
                         _playerData->booster002 = 0;
                         _playerData->booster003 = 0;
                     }});
    steps.push_back({engine::Version(1, 0, 2), [this] { _playerData->isGetStaterPack = false; }});
    // Versions 1.0.3 to 1.0.11 are listed with empty actions, so passing through them leaves the
    // record as it is.
    for (int32_t build = 3; build <= 11; ++build)
        steps.push_back({engine::Version(1, 0, build), [] {}});
    return steps;
}

// ---- helpers -------------------------------------------------------------------------

bool GameDataManager::HasRecord(const char* operation) const {
    if (_playerData) return true;
    Log::Error("VeskFramework: {} needs the player record, and there is none", operation);
    return false;
}

void GameDataManager::ShowTips(const std::string& text) {
    if (_startingUp) {
        _startUpTips.push_back(text);  // the UI may not be up yet
        return;
    }
    if (UIManager::Instance)
        UIManager::Instance->ShowTips(text);
    else
        Log::Info("VeskFramework: tip (no UI to show it on): {}", text);
}

// The template's body is in this source file, so it can be instantiated implicitly only from here;
// a call from another source file would not link. With no EventManager the event is dropped
// silently.
template <class... A>
void GameDataManager::Raise(const std::string& eventName, A... payload) const {
    if (EventManager::Instance) EventManager::Instance->EventTrigger<A...>(eventName, payload...);
}
