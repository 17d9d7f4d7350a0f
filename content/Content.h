#pragma once
// The authored game, wired together: every scene registered with the engine.

#include <string>

namespace engine {
class SceneManager;
}

namespace content {

/// The scene the app starts with: the root object that carries every manager.
inline const std::string kBootScene = "00Boot";

/// Registers the boot scene and the game's scenes.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
