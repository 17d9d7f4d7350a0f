#pragma once
// ShopRefreshManager: the shop's refresh cycle. A free refresh of the bead offer is due
// once a whole cycle has passed since the last refresh (free or paid); the date lives in
// the player record's ShopBallRefreshData, in UTC, so it survives restarts and time zones.
// Lives on the persistent root for the whole run.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "engine/time/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>

class PlayerData;

class ShopRefreshManager : public VeskStudio::Frame::_01_Base::SingletonMono<ShopRefreshManager> {
  public:
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    engine::TimeSpan RefreshCycle;

    /// Is a free refresh due? An empty date starts the clock now and counts as due; a date
    /// that does not parse never is.
    bool CheckRefreshStatus();
    /// A refresh happened now: the date moves on and the stored offer is emptied.
    void StartRefresh();
    /// Time left until the next free refresh as "hh:mm:ss" (whole days are not shown).
    std::string GetFormattedRefreshTime();

  protected:
    void OnStart() override;

  private:
    /// The live record; taken again when the first frame came before the record existed.
    PlayerData* Record();

    std::shared_ptr<PlayerData> _playerData;
};
