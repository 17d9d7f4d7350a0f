/*
 * Keeps an orthographic camera fitted to one UI rectangle. OnCreate sets the fixed properties, and
 * FollowArea recomputes viewport, size and position from the rectangle's current place on screen,
 * once at creation and again on each late update. While the area is unset or has no size,
 * FollowArea returns early and the camera keeps its last values.
 */
#include "content/panels/RectMeshCamera.h"

#include "content/panels/UiMeshCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace content {

void RectMeshCamera::OnCreate() {
    engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) camera = gameObject()->AddComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->clearColorBuffer = true;
    camera->clearDepth = true;
    camera->cullingMask = 1u << kDeskMeshLayer;
    camera->depth = kDepth;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = UiMeshCamera::kFarPlane;
    FollowArea();
}

void RectMeshCamera::FollowArea() {
    engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera || !area) return;
    const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    const engine::ui::Rect r = area->ScreenRect();
    if (r.width() <= 0.0f || r.height() <= 0.0f) return;
    camera->clearColor = background;
    // The viewport is in fractions of the screen. On a 1080 by 1920 screen, a 900 by 960 rectangle
    // with its minimum corner at (90, 480) gives x 0.083, y 0.25, width 0.833 and height 0.5, and
    // the half-height below becomes 480.
    camera->viewport = {r.min.x / w, r.min.y / h, r.width() / w, r.height() / h};
    // One world unit per screen pixel, centred on the rectangle: the canvas's own space.
    camera->orthographicSize = r.height() * 0.5f;
    const glm::vec2 c = r.center();
    transform()->SetPosition({c.x, c.y, -UiMeshCamera::kStandOff});
    transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace content
