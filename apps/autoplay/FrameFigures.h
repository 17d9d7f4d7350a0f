#pragma once
// The board's frame cost as the drop replay reports it, for any run: each board frame's
// wall time, split into the simulation's own step and everything else the frame did.
//
//   FrameFigures figures;
//   figures.TimeFrame(engine);           // instead of engine.Frame()
//   std::puts(figures.Format().c_str()); // "frame_ms_median 0.061 ... beyond_physics_ms_median"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace autoplay {

struct FrameSummary {
    size_t frames = 0;
    double frameMsMedian = 0.0;
    double frameMsMean = 0.0;
    double physicsMsMedian = 0.0;
    double beyondPhysicsMsMedian = 0.0;
};

class FrameFigures {
  public:
    /// Runs one engine frame and keeps its times when a board was in play throughout.
    void TimeFrame(engine::Engine& engine);
    /// Keeps one frame's times (wall, and the simulation's share of it).
    void Add(double wholeMs, double physicsMs);

    size_t frames() const { return frames_; }
    FrameSummary Summary() const;
    /// "frame_ms_median A frame_ms_mean B physics_ms_median C beyond_physics_ms_median D".
    std::string Format() const;

    /// Frames kept for the medians: every one up to this many, then an even sample of
    /// them all, so a run of a thousand games holds no more than a replay does.
    static constexpr size_t kKept = 1u << 16;

  private:
    size_t frames_ = 0;
    double wholeSum_ = 0.0;
    uint64_t sampler_ = 0x9E3779B97F4A7C15ull;  ///< fixed: a run's figures repeat
    std::vector<double> whole_;
    std::vector<double> physics_;
};

/// The line --autoplay and --stats print at the end: "frames: board_frames N " + Format().
std::string FormatFramesLine(const FrameFigures& figures);

}  // namespace autoplay
