#pragma once
// WorkshopVisit: the bot's trip to the workshop after a game. When it holds twelve beads
// in stock, or the coins to buy what the stock lacks, it opens the workshop, fills the
// bracelet row by row (scrolling the stock list to reach beads further down), starts the
// making and, every other time (the first included), shortens it with a video and closes the popup
// of the finished bracelet; then it goes back to the menu. One step per frame, through taps.

#include <cstdint>

namespace engine {
class GameObject;
class InputSimulator;
}  // namespace engine
class UI_GFPanel;

namespace autoplay {

class WorkshopVisit {
  public:
    /// Whether a visit is worth making now: no bracelet being made, and twelve beads to place.
    static bool Worthwhile();
    /// Bracelets made so far.
    static int Made();

    /// Starts a visit from the main panel; false when there is nothing to do.
    bool Begin(engine::InputSimulator& input, engine::GameObject& mainPanel);
    /// One step; false once the bot is back at the menu.
    bool Step(engine::InputSimulator& input);
    bool active() const { return state_ != State::Idle; }

  private:
    enum class State { Idle, Opening, Composing, Making, Closing };

    void Compose(engine::InputSimulator& input, UI_GFPanel& panel);
    void WaitForMaking(engine::InputSimulator& input, UI_GFPanel& panel);
    void Enter(State state);

    State state_ = State::Idle;
    double since_ = 0.0;
    int visits_ = 0;
    bool shortening_ = false;
    bool videoAsked_ = false;
    double videoAskedAt_ = 0.0;
    int32_t makingId_ = 0;  ///< the bracelet the make button was tapped for
};

}  // namespace autoplay
