#pragma once
// Headless autoplay: whole games played by the bot, frame by frame on the engine's clock.

#include "content/autoplay/AutoPlayer.h"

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
};

struct AutoplayOptions {
    int games = 1;
    bool aim = true;
    /// Asked for pictures at a few moments of the first game (a name without extension).
    std::function<void(const std::string&)> screenshot;
};

/// Plays whole games from the booted menu.
AutoplayRun RunAutoplay(engine::Engine& engine, engine::InputSimulator& input, const AutoplayOptions& options);

}  // namespace content
