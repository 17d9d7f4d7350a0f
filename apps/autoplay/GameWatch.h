#pragma once
// GameWatch: how a running board stands, to tell a long game from one that can never end.
// A game can never end when no bead can be dropped, or when beads stay above the line
// without the game-over rule ever counting them; both are faults of the game.
//
//   watch.Start(now);                 // the board is in place
//   watch.OnDrop(now);                // a bead was released
//   watch.Check(balls, now);          // every frame
//   if (auto why = watch.SoftLock(now)) ...

#include <optional>
#include <string>

class BallManager;

namespace autoplay {

class GameWatch {
  public:
    /// Seconds of game time without a release, or with beads above the line, that mean stuck.
    double stuckSeconds = 120.0;

    void Start(double now);
    void OnDrop(double now);
    void Check(BallManager& balls, double now);

    int drops() const { return drops_; }
    /// Why no game over can come, once that has lasted stuckSeconds; empty otherwise.
    std::optional<std::string> SoftLock(double now) const;
    /// How the game stands: drops, beads, the pile's top against the line.
    std::string Describe(double now) const;

  private:
    double startedAt_ = 0.0;
    double lastDropAt_ = 0.0;
    std::optional<double> aboveSince_;  ///< since when some bead in play is above the line
    int drops_ = 0;
    int beads_ = 0;
    float pileTop_ = 0.0f;  ///< highest centre of a landed bead
    float line_ = 0.0f;
    bool anyLanded_ = false;
};

}  // namespace autoplay
