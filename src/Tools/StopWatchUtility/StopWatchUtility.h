#pragma once
// StopWatchUtility: how long code takes, on the high-resolution clock, for quick checks in
// a running game (benchmarks live in bench/).

#include <chrono>
#include <functional>

namespace VeskStudio::Tools {

class StopWatchUtility {
  public:
    /// One call of `eventAction`; zero when there is none.
    static std::chrono::nanoseconds GetTime(const std::function<void()>& eventAction);
    /// Runs it `executionNumber` times and logs the total in seconds.
    static void PrintTime(const std::function<void()>& eventAction, int executionNumber);
};

}  // namespace VeskStudio::Tools
