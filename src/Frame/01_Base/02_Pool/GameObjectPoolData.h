#pragma once
// One scene-object pool: a folder object under the pool root and a queue of parked objects.

#include "engine/core/Object.h"

#include <deque>

namespace engine {
class GameObject;
}

namespace VeskStudio::Frame::_01_Base {

class GameObjectPoolData {
  public:
    /// Makes the folder object `name` under `poolRoot` and parks `first` in it.
    GameObjectPoolData(engine::GameObject* first, engine::GameObject* poolRoot);

    /// Parks: local position reset, queued, moved under the folder (world placement kept),
    /// deactivated.
    void PushObj(engine::GameObject* obj);
    /// Hands out the oldest: activated, moved under `parent` (world placement kept); with no
    /// parent it goes into the active scene, so it dies with that scene. Null when nothing
    /// live is parked.
    engine::GameObject* GetObj(engine::GameObject* parent);

    engine::Ref<engine::GameObject> fatherObj;
    std::deque<engine::Ref<engine::GameObject>> poolQueue;
};

}  // namespace VeskStudio::Frame::_01_Base
