#pragma once
// Hands the panel templates to the game's panel registry; called once at boot.

class UI_LogicalManager;

namespace content {

void RegisterPanels(UI_LogicalManager& registry);

}  // namespace content
