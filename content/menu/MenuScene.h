#pragma once
// "03Menu": the menu's camera and backdrop. Everything the player uses here is the main
// panel on the persistent canvas, opened over this scene.

namespace engine {
class Scene;
}

namespace content {

void BuildMenuScene(engine::Scene& scene);

}  // namespace content
