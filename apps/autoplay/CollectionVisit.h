#pragma once
// A look at the collection after an unlock, as a player takes one: open it from the main
// panel, tap the newest card, set a floating text if none is set yet, swipe the bracelet
// on three times, then back out of the view and out of the collection.

#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine {
class InputSimulator;
}

namespace autoplay {

/// The text the bot gives the floating line the first time.
inline constexpr const char* kBotFloatingText = "好运连连";

/// Runs on the bot's behaviour; `inView` once the bracelet has been turned, `done(true)`
/// once it was looked at, `done(false)` when the collection could not be opened or had no card.
engine::Routine VisitCollection(engine::InputSimulator* input, std::function<void()> inView,
                                std::function<void(bool viewed)> done);

}  // namespace autoplay
