#pragma once
// Headless autoplay: whole games played by the bot, frame by frame on the engine's clock.

#include "content/autoplay/AutoPlayer.h"
#include "content/autoplay/DropReplay.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class InputSimulator;
}  // namespace engine

namespace content {

struct AutoplayRun {
    std::vector<GameSummary> games;
    bool timedOut = false;  ///< a game outlasted the limit (the bot never lost)
    std::vector<std::vector<Drop>> drops;  ///< each game's releases, when asked to record them
};

struct AutoplayOptions {
    int games = 1;
    bool aim = true;
    /// Told of each game as soon as it is over (1-based index), before the run ends.
    std::function<void(int index, const GameSummary& game)> onGame;
    /// Keep every game's releases as replayable drops (AutoplayRun::drops).
    bool recordDrops = false;
    /// Asked for pictures at a few moments of the first game (a name without extension).
    std::function<void(const std::string&)> screenshot;
};

/// Plays whole games from the booted menu.
AutoplayRun RunAutoplay(engine::Engine& engine, engine::InputSimulator& input, const AutoplayOptions& options);

}  // namespace content
