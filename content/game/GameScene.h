#pragma once
// "02Game": the board. Camera, container, the twelve bead templates, the spawner and
// every gameplay manager, the game-over line, the cat, the reward item and the score board.

#include <string>

namespace engine {
class Scene;
}

namespace content {

/// Authored board values.
struct BoardLayout {
    static constexpr float kCameraSize = 10.0f;
    static constexpr float kCameraZ = -20.0f;
    static constexpr float kFloorTop = -7.4f;
    static constexpr float kWallThickness = 1.4f;
    /// Half the jar's width: what the camera shows across a 9:16 screen. Wider screens
    /// keep it; narrower ones narrow it to what they show.
    static constexpr float kJarHalfWidth = kCameraSize * 1080.0f / 1920.0f;
    /// The camera's half height on a screen `aspect` (height over width) tall: the 9:16
    /// view, or on a taller screen as much more as keeps the jar's width in view. The extra
    /// height is air above and below the board, half each (the in-game panel's strip grows
    /// by the lower half).
    static constexpr float CameraSizeFor(float aspect) {
        return kJarHalfWidth * aspect > kCameraSize ? kJarHalfWidth * aspect : kCameraSize;
    }
    static constexpr float kSpawnY = 7.0f;
    static constexpr float kGameOverLineY = 5.2f;
    static constexpr int kBallLayer = 8;
    /// The background, drawn by a camera of its own before everything else.
    static constexpr int kBackdropLayer = 9;
};

void BuildGameScene(engine::Scene& scene);

/// The board's objects, as the scene names them; tests and the bot find them by these.
namespace board {
inline constexpr const char* kBoard = "Board";          ///< a root of the scene
inline constexpr const char* kBalls = "Balls";          ///< in kBoard: the beads in play
inline constexpr const char* kManagers = "Managers";    ///< in kBoard: the gameplay managers
inline constexpr const char* kWalls = "Walls";          ///< in kBoard
inline constexpr const char* kLeftWall = "LeftWall";    ///< in kWalls
inline constexpr const char* kRightWall = "RightWall";  ///< in kWalls
inline constexpr const char* kNextBallGhost = "NextBallGhost";  ///< in kBoard
inline constexpr const char* kCat = "Cat";                      ///< in kBoard
inline const std::string kBallsPath = std::string(kBoard) + "/" + kBalls;
inline const std::string kManagersPath = std::string(kBoard) + "/" + kManagers;
inline const std::string kWallsPath = std::string(kBoard) + "/" + kWalls;
}  // namespace board

}  // namespace content
