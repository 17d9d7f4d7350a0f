#include "apps/autoplay/FrameFigures.h"

#include "apps/autoplay/BoardWatch.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace autoplay {

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// The simulation's time since the last call, in milliseconds (0 without a world).
double TakeSimulationMs() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    return world ? world->TakeSimulationSeconds() * 1000.0 : 0.0;
}

/// One frame, timed. Its own function, never inlined, so a profiler can take the board's
/// frames apart from what runs around them.
[[gnu::noinline]] double TimedFrame(engine::Engine& engine) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.Frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

void FrameFigures::TimeFrame(engine::Engine& engine) {
    const bool boardBefore = FindBallManager(engine) != nullptr;
    TakeSimulationMs();  // what ran before this frame is not its cost
    const double whole = TimedFrame(engine);
    const double physics = TakeSimulationMs();
    // A frame that loads or leaves the board measures the scene change, not the board.
    if (boardBefore && FindBallManager(engine)) Add(whole, physics);
}

void FrameFigures::Add(double wholeMs, double physicsMs) {
    ++frames_;
    wholeSum_ += wholeMs;
    if (whole_.size() < kKept) {
        whole_.push_back(wholeMs);
        physics_.push_back(physicsMs);
        return;
    }
    // Reservoir sampling: each frame so far stays with the same chance, kKept / frames_.
    sampler_ = sampler_ * 6364136223846793005ull + 1442695040888963407ull;
    const uint64_t slot = (sampler_ >> 11) % frames_;
    if (slot < kKept) {
        whole_[slot] = wholeMs;
        physics_[slot] = physicsMs;
    }
}

FrameSummary FrameFigures::Summary() const {
    FrameSummary s;
    s.frames = frames_;
    if (whole_.empty()) return s;
    s.frameMsMean = wholeSum_ / static_cast<double>(frames_);
    s.frameMsMedian = Median(whole_);
    s.physicsMsMedian = Median(physics_);
    std::vector<double> beyond(whole_.size());
    for (size_t i = 0; i < beyond.size(); ++i) beyond[i] = whole_[i] - physics_[i];
    s.beyondPhysicsMsMedian = Median(std::move(beyond));
    return s;
}

std::string FrameFigures::Format() const {
    const FrameSummary s = Summary();
    return fmt::format(
        "frame_ms_median {:.3f} frame_ms_mean {:.3f} physics_ms_median {:.3f} "
        "beyond_physics_ms_median {:.3f}",
        s.frameMsMedian, s.frameMsMean, s.physicsMsMedian, s.beyondPhysicsMsMedian);
}

std::string FormatFramesLine(const FrameFigures& figures) {
    return fmt::format("frames: board_frames {} {}", figures.frames(), figures.Format());
}

}  // namespace autoplay
