#include "Tools/StopWatchUtility/StopWatchUtility.h"

#include "engine/core/Log.h"

namespace VeskStudio::Tools {

std::chrono::nanoseconds StopWatchUtility::GetTime(const std::function<void()>& eventAction) {
    if (!eventAction) return std::chrono::nanoseconds(0);
    const auto start = std::chrono::steady_clock::now();
    eventAction();
    return std::chrono::steady_clock::now() - start;
}

void StopWatchUtility::PrintTime(const std::function<void()>& eventAction, int executionNumber) {
    double milliseconds = 0.0;
    if (executionNumber <= 0) {
        engine::Log::Info("StopWatch:测试失败，执行次数应该是正整数");
    } else {
        for (int i = 0; i < executionNumber; ++i)
            milliseconds += std::chrono::duration<double, std::milli>(GetTime(eventAction)).count();
    }
    engine::Log::Info("执行代码[ {0} ]次所需时间是[ {1} ]秒", executionNumber,
                      milliseconds / 1000.0);
}

}  // namespace VeskStudio::Tools
