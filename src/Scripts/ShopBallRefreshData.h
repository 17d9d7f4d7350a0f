#pragma once
// ShopBallRefreshData: the shop's current bead offer and when it was last refreshed.

#include <cstdint>
#include <string>
#include <vector>

class ShopBallRefreshData {
  public:
    std::string LastRefreshDate;  ///< UTC, invariant full date text
    bool canRefresh = false;
    std::vector<int32_t> lastShopBallRefreshID;  ///< bead kinds on offer, in display order
};
