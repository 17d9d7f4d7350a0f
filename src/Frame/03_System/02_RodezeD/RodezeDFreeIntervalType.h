#pragma once

namespace VeskStudio::Frame::_03_System::_02_RodezeD {

/// How free spins are counted: per day, or in total.
enum class RodezeDFreeIntervalType : int { 天 = 0, 总次数 = 1 };

}  // namespace VeskStudio::Frame::_03_System::_02_RodezeD
