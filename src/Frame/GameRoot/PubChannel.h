#pragma once

#include <cstdint>

namespace VeskStudio::Frame {

/// The publishing channel of a build; only TapTap runs the privacy and login checks.
enum class PubChannel : int32_t { TapTap = 0, DouYin = 1, Wx = 2 };

}  // namespace VeskStudio::Frame
