#pragma once
// Hands the panel templates to the game's panel registry; called once at boot.

class UI_LogicalManager;

namespace engine {
class GameObject;
}

namespace content {

void RegisterPanels(UI_LogicalManager& registry);
/// The first-start guide on `logical`, with its two guide panels.
void AddFirstStartGuide(engine::GameObject& logical);

}  // namespace content
