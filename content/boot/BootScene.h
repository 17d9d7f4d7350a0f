#pragma once
// The boot scene: one root object carrying GameRoot and every framework manager, in the
// order GameRoot initialises them, plus the configuration data they publish.

namespace engine {
class Scene;
}

namespace content {

struct ConfigData;

void BuildBootScene(engine::Scene& scene);

/// True when the last boot stopped because the authored data could not be read.
bool BootFailed();

/// The configuration the booted root holds (for templates that name a configuration asset
/// the managers do not publish); null before a boot and after the root is gone.
const ConfigData* BootConfigData();

}  // namespace content
