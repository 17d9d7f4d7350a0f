#pragma once
// The game's two scenes, registered and loaded by these names.

namespace SceneNames {

inline constexpr const char* kGame = "02Game";  ///< the board
inline constexpr const char* kMenu = "03Menu";  ///< the menu's camera and backdrop

}  // namespace SceneNames
