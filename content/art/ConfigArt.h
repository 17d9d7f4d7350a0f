#pragma once
// The pictures, meshes and templates the configuration names by path (bracelets, workshop
// beads, booster icons), registered with engine::Resources before the configuration is
// read at boot.

namespace content {

void RegisterConfigArt();

}  // namespace content
