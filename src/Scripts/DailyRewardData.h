#pragma once
// DailyRewardData: the daily coin-reward counters. Every special (video) claim raises
// both rewards for good.

#include <cstdint>
#include <string>

class DailyRewardData {
  public:
    static constexpr int32_t BaseBallCoins = 100;
    static constexpr int32_t BallCoinsIncrement = 5;

    std::string LastClaimDate;  ///< local, invariant full date text: the day the count started
    int32_t ClaimedCountToday = 0;
    int32_t specialClaimCount = 0;

    int32_t NormalRewardResult() const {
        return BaseBallCoins + specialClaimCount * BallCoinsIncrement;
    }
    int32_t SpecialRewardResult() const { return 5 * NormalRewardResult(); }
};
