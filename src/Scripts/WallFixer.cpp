#include "Scripts/WallFixer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

void WallFixer::OnStart() {
    mainCamera = engine::Camera::Main();
    if (!mainCamera || !leftWall || !rightWall) return;
    float h = static_cast<float>(engine::Screen::height());
    float w = static_cast<float>(engine::Screen::width());
    glm::vec3 right{mainCamera->orthographicSize / (h / w) + 0.7f, 0.0f, 0.0f};
    rightWall->SetPosition(right);
    leftWall->SetPosition(-right);
}
