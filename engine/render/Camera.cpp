#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The pointers do not own their cameras: OnDisable must run before a camera is destroyed, or Main
// would follow a dangling one.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

glm::vec2 Camera::targetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width()),
                static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

glm::vec4 Camera::pixelRect() const {
    glm::vec2 size = targetSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z * size.x, viewport.w * size.y};
}

float Camera::PixelsPerUnitAt(const glm::vec3& world) const {
    const float height = pixelRect().w;
    if (orthographic()) return orthographicSize > 0.0f ? height / (2.0f * orthographicSize) : 0.0f;
    const float depth =
        std::max(glm::dot(world - transform()->position(), transform()->forward()), nearClipPlane);
    return height / (2.0f * depth * std::tan(glm::radians(fieldOfView) * 0.5f));
}

float Camera::aspect() const {
    glm::vec4 r = pixelRect();
    return r.w > 0 ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    // World to camera space, where the camera looks down +z with +y up.
    glm::mat4 world = transform()->localToWorldMatrix();
    // Normalising the axes drops the object's scale, which would otherwise zoom or stretch the
    // view.
    world[0] = glm::vec4(glm::normalize(glm::vec3(world[0])), 0.0f);
    world[1] = glm::vec4(glm::normalize(glm::vec3(world[1])), 0.0f);
    world[2] = glm::vec4(glm::normalize(glm::vec3(world[2])), 0.0f);
    return glm::inverse(world);
}

glm::mat4 Camera::renderViewMatrix() const {
    // Shifting the world by minus the offset looks the same as moving the camera by plus the
    // offset.
    return viewMatrix() * glm::translate(glm::mat4(1.0f), -renderOffset);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic()) {
        float h = orthographicSize;
        float w = h * aspect();
        // LH matches the +z forward view space, and NO gives the -1 to 1 clip depth GL expects.
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ViewportToCameraSpace(const glm::vec3& v) const {
    float ndcX = v.x * 2.0f - 1.0f;
    float ndcY = v.y * 2.0f - 1.0f;
    if (orthographic()) {
        float h = orthographicSize;
        return {ndcX * h * aspect(), ndcY * h, v.z};
    }
    float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {ndcX * t * aspect() * v.z, ndcY * t * v.z, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const {
    glm::vec3 local = ViewportToCameraSpace(viewportPoint);
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec4 r = pixelRect();
    glm::vec3 v{(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
    return ViewportToWorldPoint(v);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 cam = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
    glm::vec4 clip = projectionMatrix() * glm::vec4(cam, 1.0f);
    // In perspective clip.w is the depth, which is zero for a point level with the camera.
    glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0.0f ? clip.w : 1.0f);
    glm::vec4 r = pixelRect();
    // The depth returned is camera-space z, not clip depth, so ScreenToWorldPoint can turn the
    // result back into the world point.
    return {r.x + (ndc.x + 1.0f) * 0.5f * r.z, r.y + (ndc.y + 1.0f) * 0.5f * r.w, cam.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    if (orthographic()) {
        // Orthographic rays run parallel from the near plane; perspective rays fan out from the
        // camera through the point at depth 1.
        ray.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        ray.direction = glm::normalize(transform()->forward());
    } else {
        ray.origin = transform()->position();
        glm::vec3 far = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
        ray.direction = glm::normalize(far - ray.origin);
    }
    return ray;
}

Camera* Camera::Main() {
    Scene* activeScene = &SceneContext::Current().scenes.active();
    Camera* fallback = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->gameObject()->CompareTag("MainCamera")) continue;
        if (c->gameObject()->scene() == activeScene) return c;
        // The tagged camera enabled first in another scene serves when the active scene has none.
        if (!fallback) fallback = c;
    }
    return fallback;
}

std::vector<Camera*> Camera::AllEnabled() {
    // Sorts a copy, since the choice in Main depends on the order of enabling.
    std::vector<Camera*> out = Enabled();
    std::stable_sort(out.begin(), out.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& all = Enabled();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
