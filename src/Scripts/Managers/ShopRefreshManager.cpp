#include "Scripts/Managers/ShopRefreshManager.h"

#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ShopBallRefreshData.h"
#include "engine/time/Clock.h"
#include "engine/time/InvariantDateText.h"

#include <fmt/format.h>

void ShopRefreshManager::OnStart() {
    // The three fields are added up once here, so later changes to them do not alter the cycle. 1
    // hour and 30 minutes give 90 minutes.
    RefreshCycle = engine::TimeSpan::FromHours(hours) + engine::TimeSpan::FromMinutes(minutes) +
                   engine::TimeSpan::FromSeconds(seconds);
    if (GameDataManager::Instance) _playerData = GameDataManager::Instance->GetPlayerData();
}

PlayerData* ShopRefreshManager::Record() {
    if (!_playerData && GameDataManager::Instance)
        _playerData = GameDataManager::Instance->GetPlayerData();
    // Creating the missing part here lets callers dereference it after checking only the record
    // for null.
    if (_playerData && !_playerData->ShopBallRefreshData)
        _playerData->ShopBallRefreshData = std::make_shared<ShopBallRefreshData>();
    return _playerData.get();
}

bool ShopRefreshManager::CheckRefreshStatus() {
    PlayerData* record = Record();
    if (!record) return false;
    ShopBallRefreshData& refresh = *record->ShopBallRefreshData;
    if (refresh.LastRefreshDate.empty()) {
        refresh.LastRefreshDate = engine::InvariantDateText::FormatFull(engine::Clock::UtcNow());
        refresh.canRefresh = true;
        GameDataManager::Instance->SavePlayerData();
        return true;
    }
    const auto last = engine::InvariantDateText::ParseExactFull(refresh.LastRefreshDate);
    if (!last) return false;
    const engine::TimeSpan since = engine::Clock::UtcNow() - *last;
    // Reaching the cycle exactly counts as due. Nothing is written on this path, so a due refresh
    // stays due until StartRefresh moves the date.
    return since >= RefreshCycle;
}

void ShopRefreshManager::StartRefresh() {
    PlayerData* record = Record();
    if (!record) return;
    ShopBallRefreshData& refresh = *record->ShopBallRefreshData;
    refresh.LastRefreshDate = engine::InvariantDateText::FormatFull(engine::Clock::UtcNow());
    refresh.canRefresh = false;
    // The emptied offer and the new date are saved together, so a restart finds both.
    refresh.lastShopBallRefreshID.clear();
    if (GameDataManager::Instance) GameDataManager::Instance->SavePlayerData();
}

std::string ShopRefreshManager::GetFormattedRefreshTime() {
    PlayerData* record = Record();
    if (!record) return "00:00:00";
    const auto last =
        engine::InvariantDateText::ParseExactFull(record->ShopBallRefreshData->LastRefreshDate);
    if (!last) return "00:00:00";
    const engine::TimeSpan left = (*last + RefreshCycle) - engine::Clock::UtcNow();
    // The span's own components: whole days are dropped, a negative span shows negative parts.
    const int64_t totalSeconds = left.Ticks() / engine::TimeSpan::TicksPerSecond;
    const int64_t h = (totalSeconds / 3600) % 24;
    const int64_t m = (totalSeconds / 60) % 60;
    const int64_t s = totalSeconds % 60;
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}
