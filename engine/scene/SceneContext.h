#pragma once
// SceneContext: the scene services of the running engine (its lifecycle, scenes and
// routines). The engine installs one while it lives, so objects, prefabs and behaviours
// reach them without knowing the engine above them.

namespace engine {

class Lifecycle;
class RoutineScheduler;
class SceneManager;

struct SceneContext {
    Lifecycle& lifecycle;
    SceneManager& scenes;
    RoutineScheduler& routines;

    /// The running engine's context; asserts that one is installed.
    static SceneContext& Current();
    static bool HasCurrent() { return current_ != nullptr; }
    /// The engine, when it starts (its context) and stops (null).
    static void Install(SceneContext* context) { current_ = context; }

  private:
    static inline SceneContext* current_ = nullptr;
};

}  // namespace engine
