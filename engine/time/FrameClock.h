#pragma once
// The frame clock. The app uses the real clock; tests advance a virtual one by hand.

#include <chrono>

namespace engine {

class FrameClock {
  public:
    virtual ~FrameClock() = default;
    /// Seconds since some fixed start.
    virtual double Now() = 0;
    /// Waits until Now() reaches `seconds` (the virtual clock just jumps there).
    virtual void SleepUntil(double seconds) = 0;
};

class RealClock final : public FrameClock {
  public:
    double Now() override;
    void SleepUntil(double seconds) override;

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public FrameClock {
  public:
    double Now() override { return now_; }
    void SleepUntil(double seconds) override {
        if (seconds > now_) now_ = seconds;
    }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};

}  // namespace engine
