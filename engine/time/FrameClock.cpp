/*
 * Measures seconds on the steady clock, which date changes do not move, and sleeps only for the
 * time left.
 */
#include "engine/time/FrameClock.h"

#include <thread>

namespace engine {

double RealClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RealClock::SleepUntil(double seconds) {
    double wait = seconds - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace engine
