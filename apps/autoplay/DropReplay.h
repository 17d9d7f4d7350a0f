#pragma once
// Drop replays: a list of "frame x kind" lines played through the same input path as a
// finger, the listed kind replacing the weighted draw. Bug reports become replays, and
// benchmarks become comparable.

#include "Scripts/BallType.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class InputSimulator;
}  // namespace engine

namespace autoplay {

struct Drop {
    uint64_t frame = 0;  ///< frames after the board is in place, at 60 per second
    float x = 0.0f;      ///< world x
    BallType kind = BallType::ZISHIYING;
};

/// Reads drops; on a bad line returns nullopt and says which line and why in `error`.
std::optional<std::vector<Drop>> ReadDrops(const std::filesystem::path& file, std::string& error);
std::optional<std::vector<Drop>> ParseDrops(const std::string& text, std::string& error);

struct ReplayResult {
    uint64_t frames = 0;
    int drops = 0;
    int merges = 0;
    int beadsEnd = 0;
    int escaped = 0;
    double frameMsMedian = 0.0;
    double frameMsMean = 0.0;
    /// The same frames split: the simulation's own step, and everything else the frame did.
    double physicsMsMedian = 0.0;
    double beyondPhysicsMsMedian = 0.0;
    bool gameOver = false;  ///< the game ended before the drops did; the replay stopped there
};

/// Loads "02Game" from the booted menu, plays the drops and runs until the pile has been
/// still for 5 s after the last one, or until the game ends. Frame times cover whole frames.
/// `afterFrame` hears each board frame's number (the app's --stats).
ReplayResult RunDropReplay(engine::Engine& engine, engine::InputSimulator& input,
                           const std::vector<Drop>& drops,
                           const std::function<void(int64_t)>& afterFrame = {});

std::string FormatReplayLine(const ReplayResult& result);

}  // namespace autoplay
