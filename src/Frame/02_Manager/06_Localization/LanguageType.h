/*
 * Language keys with fixed numbers; lookup errors print the number, such as 3 for Korean.
 */
#pragma once

#include <cstdint>

namespace VeskStudio::Frame::_02_Manager {

enum class LanguageType : int32_t {
    Chinese = 0,
    English = 1,
    Japanese = 2,
    Korean = 3,
    Thai = 4,
    Vietnamese = 5,
    ChineseTraditional = 6,
};

}  // namespace VeskStudio::Frame::_02_Manager
