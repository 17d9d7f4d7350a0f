#pragma once
// The bot's first start, as a player meets it: it agrees to the privacy notice and logs in
// with the login panel's button; the publisher SDK answers with its scripted account, so
// no account prompt waits for a finger. A returning player's boot passes straight through.

namespace engine {
class Engine;
class InputSimulator;
}  // namespace engine

namespace autoplay {

/// Steps frames until the main panel is up and no first-start panel covers it; false when
/// a panel is still open after the frames a player would need.
bool PassFirstStartPanels(engine::Engine& engine, engine::InputSimulator& input);

}  // namespace autoplay
