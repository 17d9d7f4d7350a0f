#pragma once
// The SDK root under the boot root: one child per SDK wrapper, the ad wrapper first, and
// the placement table. Fills the SDKManager already attached to `root`.

namespace engine {
class GameObject;
}

namespace content {

/// False (logged) when the SDK data or settings cannot be read; the root is then built
/// without wrappers and every ad request answers "not ready".
bool BuildSdkRoot(engine::GameObject* root);

}  // namespace content
