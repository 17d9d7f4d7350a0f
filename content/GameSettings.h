#pragma once
// What the game tells the engine about itself: its name (data folder, window title, log,
// temporary files, the BEADMERGE_ environment variables), version, screen and defaults.
// The app starts its engine with these; the game's test programs run their harnesses on them.

#include "engine/app/EngineSettings.h"

namespace content {

engine::EngineSettings GameSettings();

}  // namespace content
