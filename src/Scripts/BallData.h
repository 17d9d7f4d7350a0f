#pragma once
// BallData: the stock of one workshop bead kind.

#include <cstdint>
#include <string>

class BallData {
  public:
    int32_t id = 0;
    std::string
        ballName;  ///< display name when bought or gifted; empty when the workshop made the entry
    int32_t currentNum = 0;
};
