#pragma once
// StartUpHandOff: what the game root runs once the main scene has loaded, right after
// "OnGameSceneLoaded": a random background loop, the canvas camera when configured, and on
// the TapTap channel the privacy notice (layer05) and the login panel (layer04) for a
// player who has not passed them.
//
//   GameRoot::onSceneLoadedHandOff = &StartUpHandOff::Run;

namespace VeskStudio::Frame {
class GameRoot;
}

namespace StartUpHandOff {

void Run(VeskStudio::Frame::GameRoot& root);

}  // namespace StartUpHandOff
