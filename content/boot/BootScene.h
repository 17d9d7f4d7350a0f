#pragma once
// The boot scene: one root object carrying GameRoot and every framework manager, in the
// order GameRoot initialises them, plus the configuration data they publish.

namespace engine {
class Scene;
}

namespace content {

void BuildBootScene(engine::Scene& scene);

/// True when the last boot stopped because the authored data could not be read.
bool BootFailed();

}  // namespace content
