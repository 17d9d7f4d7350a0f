#pragma once
// Headless autoplay: whole games played by the bot, frame by frame on the engine's clock.

#include "apps/autoplay/AutoPlayer.h"
#include "apps/autoplay/DropReplay.h"
#include "apps/autoplay/FrameFigures.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class InputSimulator;
}  // namespace engine

namespace autoplay {

struct AutoplayRun {
    std::vector<GameSummary> games;
    /// Why the bot stopped before playing every game (logged too); empty when it did not.
    std::string stopped;
    std::vector<std::vector<Drop>> drops;  ///< each game's releases, when asked to record them
    FrameFigures frames;                   ///< the cost of every board frame played
};

struct AutoplayOptions {
    int games = 1;
    bool aim = true;
    /// Every n-th game's result through the doubling video; 0: never.
    int doubleEvery = 3;
    /// Shop, take the gift and the rewards, use boosters (EconomyBot); off: the bot only
    /// closes what covers the board, so a quick game stays quick.
    bool economy = true;
    /// The bot's limits (AutoPlayer): a long game, a stuck board, the menu between games.
    double gameLimitSeconds = 45.0 * 60.0;
    double stuckSeconds = 120.0;
    double menuLimitSeconds = 10.0 * 60.0;
    /// Told of each game as soon as it is over (1-based index), before the run ends.
    std::function<void(int index, const GameSummary& game)> onGame;
    /// Keep every game's releases as replayable drops (AutoplayRun::drops).
    bool recordDrops = false;
    /// Asked for pictures at a few moments of the first game (a name without extension).
    std::function<void(const std::string&)> screenshot;
    /// Called after each frame with the number of frames run so far (the app's --stats).
    std::function<void(int64_t)> afterFrame;
};

/// Plays whole games from the booted menu, whatever it shows: a score left to spend, a
/// result or an unlock card are dealt with first.
AutoplayRun RunAutoplay(engine::Engine& engine, engine::InputSimulator& input,
                        const AutoplayOptions& options);

}  // namespace autoplay
