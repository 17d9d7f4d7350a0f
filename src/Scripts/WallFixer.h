#pragma once
// WallFixer: puts the side walls just outside the visible area, whatever the aspect ratio.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class WallFixer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leftWall;
    engine::Ref<engine::Transform> rightWall;
    engine::Ref<engine::Camera> mainCamera;

protected:
    void OnStart() override;
};
