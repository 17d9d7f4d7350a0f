#pragma once
// The action sandbox as a scene of its own: a hero moved by a virtual joystick fights
// enemies that come in waves. Built on the engine and the framework only.

#include <string>

namespace engine {
class SceneManager;
}

namespace sandbox {

inline const std::string kSandboxScene = "Sandbox";

// Where the sandbox's objects stand, for tests and screenshots.
inline const std::string kCanvasPath = "SandboxRoot/Canvas";
inline const std::string kJoystickZone = kCanvasPath + "/layer01/JoystickZone";
inline const std::string kSkillBtn = kCanvasPath + "/layer02/skillBtn";
inline const std::string kHero = "Hero";
inline const std::string kEnemies = "Enemies";

void RegisterSandboxScene(engine::SceneManager& scenes);

}  // namespace sandbox
