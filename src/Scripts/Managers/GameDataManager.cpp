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

using engine::Log;
using VeskStudio::Frame::_02_Manager::AudioManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::UIManager;
using VeskStudio::Frame::_03_System::_01_Save::DataManager;
using VeskStudio::Frame::_03_System::_01_Save::SaveFormat;
using VeskStudio::Frame::_03_System::_01_Save::SaveManager;
using VeskStudio::Frame::_03_System::_01_Save::SaveSlotNotFound;

namespace {
/// Coin sums stay inside int32 instead of wrapping.
int32_t ClampCoins(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

// ---- start-up ------------------------------------------------------------------------

void GameDataManager::OnCreate() {
    SingletonMono::OnCreate();
    LoadOrCreateData();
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
        _dataManager->InitGameData(_playerData);
        return;
    }
    std::shared_ptr<::PlayerData> loaded;
    try {
        loaded = _dataManager->LoadGameData<::PlayerData>(PlayerDataSaveID);
    } catch (const SaveSlotNotFound& e) {
        Log::Error("VeskFramework: the player record's slot is gone: {}", e.what());
        return;
    }
    if (!loaded) return StartNewRecord();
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

// Every feature expects a live record, so slot 0 without a readable one starts a new
// record; a file that could not be read is kept aside first, never overwritten.
void GameDataManager::StartNewRecord() {
    Log::Warning("VeskFramework: slot {} holds no readable player record; starting a new one",
                 PlayerDataSaveID);
    const std::string fileName = SaveFormat<::PlayerData>::ClassName;
    SaveManager::SetAsideSaveFile(fileName, PlayerDataSaveID,
                                  "no player record could be loaded from it");
    _playerData = std::make_shared<::PlayerData>();
    _playerData->Init();
    SavePlayerData(_playerData);
}

void GameDataManager::OnStart() {
    if (!PlayerSetting || !AudioManager::Instance) return;
    if (!PlayerSetting->isBGMOn) AudioManager::Instance->SetBGMVolume(0.0f);
    if (!PlayerSetting->isSFXOn) AudioManager::Instance->SetSOUNDVolume(0.0f);
}

// ---- queries -------------------------------------------------------------------------

std::shared_ptr<::PlayerData> GameDataManager::GetPlayerData() {
    if (!_dataManager) return _playerData;
    _playerData = _dataManager->LoadGameData<::PlayerData>(PlayerDataSaveID);
    return _playerData;
}

int32_t GameDataManager::GetBallCoinNum() const {
    return _playerData ? _playerData->ballCoins : 0;
}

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
            if (last->Date() == now.Date()) return true;
        } else {
            // A date that cannot be read would block the rewards for good: start a new day.
            Log::Error("VeskFramework: LastClaimDate: {}", error);
        }
    } else {
        daily = std::make_shared<DailyRewardData>();
    }
    daily->LastClaimDate = engine::InvariantDateText::FormatFull(now);
    daily->ClaimedCountToday = 0;
    SavePlayerData();
    return false;
}

int32_t GameDataManager::GetDailyRewardNormalRewardResult() const {
    const auto* daily = _playerData ? _playerData->dailyRewardData.get() : nullptr;
    return daily ? daily->NormalRewardResult() : DailyRewardData().NormalRewardResult();
}

int32_t GameDataManager::GetDailyRewardSpecialRewardResult() const {
    const auto* daily = _playerData ? _playerData->dailyRewardData.get() : nullptr;
    return daily ? daily->SpecialRewardResult() : DailyRewardData().SpecialRewardResult();
}

// ---- saving --------------------------------------------------------------------------

void GameDataManager::SavePlayerData(const std::shared_ptr<::PlayerData>& playerData) {
    if (!playerData) return;
    if (_dataManager)
        _dataManager->SaveGameData(playerData, PlayerDataSaveID);
    else
        SaveManager::SaveObject(playerData, PlayerDataSaveID);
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
    const int32_t amount = daily.SpecialRewardResult();
    daily.ClaimedCountToday += 1;
    daily.specialClaimCount += 1;
    AddBallCoinNum(amount);
    SavePlayerData();
    Raise<int32_t>(ProjectConst::OnDailyRewardClaimed, daily.ClaimedCountToday);
}

void GameDataManager::SendBoosterToPlayer(const std::string& id, int32_t price) {
    if (!HasRecord("SendBoosterToPlayer")) return;
    int32_t* count = BoosterIds::CountIn(*_playerData, id);
    if (!count) {  // nothing to buy: no coins taken, no save, no success shown
        Log::Warning("VeskFramework: no booster with the id '{}'; nothing bought", id);
        return;
    }
    if (_playerData->ballCoins < price) {
        ShowTips("资源不够，请获取资源后再购买！");
        return;
    }
    *count += 1;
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
    std::shared_ptr<::PlayerData> copy = PlayerDataJson::Copy(*oldData, error);
    if (!copy) {
        Log::Error("VeskFramework: cannot copy the player record for migration: {}", error);
        return false;
    }
    _playerData = copy;
    const auto oldVersion = engine::Version::Parse(oldVersionStr, &error);
    const auto currentVersion =
        oldVersion ? engine::Version::Parse(currentVersionStr, &error) : std::nullopt;
    if (!oldVersion || !currentVersion) {
        Log::Error("VeskFramework: data migration stopped: {}", error);
        return false;
    }
    if (*oldVersion >= *currentVersion) return true;
    std::vector<MigrationStep> steps = BuildMigrationSteps();
    std::stable_sort(steps.begin(), steps.end(),
                     [](const MigrationStep& a, const MigrationStep& b) {
                         return a.TargetVersion < b.TargetVersion;
                     });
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

void GameDataManager::ShowTips(const std::string& text) const {
    if (UIManager::Instance)
        UIManager::Instance->ShowTips(text);
    else
        Log::Info("VeskFramework: tip (no UI to show it on): {}", text);
}

template <class... A>
void GameDataManager::Raise(const std::string& eventName, A... payload) const {
    if (EventManager::Instance) EventManager::Instance->EventTrigger<A...>(eventName, payload...);
}
