#pragma once
// The two kinds of bracelet in the collection.

#include <cstdint>

enum class UISCItemType : int32_t {
    UNLOCKED = 0,  ///< unlocked by filling
    DIY = 1,       ///< made in the workshop
};
