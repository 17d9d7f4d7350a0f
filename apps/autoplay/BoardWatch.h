#pragma once
// What the bot and the replays both need of a running game: finding the board and the open
// panels, stepping a 60 Hz frame on the headless clock, and counting beads that leave the
// container.

#include <glm/vec3.hpp>

#include <cstdint>
#include <set>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
struct Prefab;
}  // namespace engine
class BallManager;
class UI_LogicalManager;

namespace autoplay {

class FrameFigures;

/// True when a bead's centre is outside the container: beyond the inner face of a wall
/// (|x| above the half width the walls are placed at) or below the top of the floor, by any
/// amount. A bead resting on the floor or against a wall has its centre a radius inside, so
/// one past a face has gone into the floor or the wall by more than its whole radius.
bool OutsideContainer(const glm::vec3& position);

/// The board's spawner in the active scene, or null when the board is not loaded.
BallManager* FindBallManager(engine::Engine& engine);

/// The open instance of the panel registry's template, or null:
/// ShownPanel(&UI_LogicalManager::GetMainPanel).
engine::GameObject* ShownPanel(const engine::Prefab* (UI_LogicalManager::*getter)() const);

/// The first active object named `name` at or under `root`, depth first.
engine::GameObject* FindActive(engine::GameObject* root, std::string_view name);

/// One frame of 1/60 s: on the headless virtual clock, sleeping is what advances time.
void StepFrame(engine::Engine& engine);
/// The same, its cost kept in `figures` when it is a board frame.
void StepFrame(engine::Engine& engine, FrameFigures& figures);

/// Counts beads in play (released or merged, not held or parked) that were ever outside
/// the container, each bead once; call it after every frame.
class EscapeWatch {
  public:
    void Check(BallManager& balls);
    int count() const { return static_cast<int>(escaped_.size()); }
    void Reset() { escaped_.clear(); }

  private:
    std::set<uint32_t> escaped_;
};

}  // namespace autoplay
