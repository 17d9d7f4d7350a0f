/*
 * Fits an orthographic camera to the screen in pixels. OnCreate finds or adds the camera and
 * applies its fixed settings, then FollowScreen sets size and position, there and on every late
 * update.
 */
#include "content/panels/UiMeshCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace content {

void UiMeshCamera::OnCreate() {
    engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) camera = gameObject()->AddComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->clearColorBuffer = false;
    camera->clearDepth = true;
    // The layer is read only here; changing meshLayer later has no effect.
    camera->cullingMask = 1u << meshLayer;
    camera->drawOverScreenUi = overScreenUi;
    camera->depth = kDepth;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = kFarPlane;
    FollowScreen();
}

void UiMeshCamera::FollowScreen() {
    engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Half the height: a 1080 x 1920 screen gives 960, centred at (540, 960).
    camera->orthographicSize = h * 0.5f;
    transform()->SetPosition({w * 0.5f, h * 0.5f, -kStandOff});
    transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace content
