/*
 * Places a root canvas and converts between screen pixels and its world space. eventCamera makes
 * the central choice: with a camera, rays, projection and placement go through it; without one,
 * world units are pixels. UpdateRootPlacement first derives the scale and canvas size, then places
 * the rectangle by one of those two routes. Enabling registers the canvas with the UI phase and
 * disabling undoes that.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPhase.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine::ui {

namespace {
// Overlay rays start this far in front of the canvas plane, past any z a panel uses.
constexpr float kOverlayRayStart = -1.0e6f;
}  // namespace

RectTransform* Canvas::rectTransform() const {
    return transform()->As<RectTransform>();
}

Camera* Canvas::eventCamera() const {
    if (renderMode == RenderMode::ScreenOverlay) return nullptr;
    if (Camera* c = worldCamera.Get()) return c;
    // Only a World canvas falls back to the main camera; a ScreenCamera canvas without its own
    // gets null and takes the overlay paths.
    return renderMode == RenderMode::World ? Camera::Main() : nullptr;
}

Ray Canvas::ScreenRay(glm::vec2 screen) const {
    if (Camera* c = eventCamera()) return c->ScreenPointToRay(screen);
    return OverlayRay(screen);
}

Ray Canvas::OverlayRay(glm::vec2 screen) {
    Ray ray;
    ray.origin = glm::vec3(screen, kOverlayRayStart);
    ray.direction = glm::vec3(0.0f, 0.0f, 1.0f);
    return ray;
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    if (Camera* c = eventCamera()) return glm::vec2(c->WorldToScreenPoint(world));
    // Overlay world x and y are already pixels, so dropping z is the whole projection.
    return glm::vec2(world);
}

void Canvas::UpdateRootPlacement(glm::vec2 screenSize) {
    RectTransform* rt = rectTransform();
    // A World canvas keeps the transform and scale factor it has.
    if (!rt || renderMode == RenderMode::World) return;
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFor(screenSize) : 1.0f;
    // A 1080x1920 screen at scale 1.5 gives a 720x1280 canvas, which the root's local scale
    // enlarges back to 1080x1920 pixels.
    const glm::vec2 canvasSize = screenSize / scaleFactor_;
    if (rt->sizeDelta() != canvasSize || rt->anchorMin() != glm::vec2(0.0f) ||
        rt->anchorMax() != glm::vec2(0.0f)) {
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rt->SetPivot(glm::vec2(0.5f));
        rt->SetSizeDelta(canvasSize);
    }
    // World mode has already returned, so a camera here means ScreenCamera.
    if (Camera* camera = eventCamera()) {
        PlaceInFrontOf(*camera, canvasSize);
        return;
    }
    // The pivot is set to the middle, so the root sits at the screen centre, (540, 960) for
    // 1080x1920. Each setter below runs only on a difference, leaving an unchanged transform
    // untouched.
    const glm::vec3 centre(screenSize * 0.5f, 0.0f);
    if (rt->position() != centre) rt->SetPosition(centre);
    if (rt->rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        rt->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 scale(scaleFactor_, scaleFactor_, 1.0f);
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
}

void Canvas::PlaceInFrontOf(const Camera& camera, glm::vec2 canvasSize) {
    RectTransform* rt = rectTransform();
    const Transform* eye = camera.transform();
    // World height visible at planeDistance. In perspective, distance 100 and a 60 degree field of
    // view give 2 * 100 * tan(30°), about 115.5; over a canvas 1920 units high that makes each
    // unit about 0.06.
    const float viewHeight =
        camera.orthographic()
            ? 2.0f * camera.orthographicSize
            : 2.0f * planeDistance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // Only the height is fitted; the width fills the view when the camera's aspect equals the
    // canvas's.
    const float unit = viewHeight / canvasSize.y;
    rt->SetRotation(eye->rotation());
    rt->SetPosition(eye->position() + eye->forward() * planeDistance);
    rt->SetLocalScale(glm::vec3(unit, unit, unit));
}

Canvas* Canvas::RootCanvasOf(const GameObject* go) {
    Canvas* found = nullptr;
    for (const GameObject* g = go; g; g = g->parent())
        if (Canvas* c = g->GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::OnCreate() {
    if (!rectTransform()) gameObject()->ReplaceTransform<RectTransform>();
}

void Canvas::OnEnable() {
    // Reverses what OnDisable did to the list, which was hidden and emptied there.
    drawList_.visible = true;
    if (UiPhase* phase = UiPhase::Current()) enableOrder_ = phase->Register(this);
    // Sized at once, so rectangles built this frame already know where they are on screen.
    UpdateRootPlacement(
        glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void Canvas::OnDisable() {
    drawList_.visible = false;
    drawList_.Clear();
    if (UiPhase* phase = UiPhase::Current()) phase->Unregister(this);
}

}  // namespace engine::ui
