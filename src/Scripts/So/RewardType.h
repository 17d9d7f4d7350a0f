/*
 * Names the reward kinds, with explicit int32_t values 0 to 3.
 */
#pragma once

#include <cstdint>

enum class RewardType : int32_t { BallCoin = 0, AccItem01 = 1, AccItem02 = 2, AccItem03 = 3 };
