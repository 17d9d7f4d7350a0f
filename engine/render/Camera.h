#pragma once
// Camera: projection and the conversions between screen pixels and the world.
// Conventions: the camera looks down its +z axis, +y is up, +x is right; screen pixels
// have their origin at the bottom left. A screen point's z is the distance from the
// camera along its forward axis, in world units.

#include "engine/core/Ray.h"
#include "engine/scene/Behaviour.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

class RenderTexture;

class Camera : public Behaviour {
  public:
    enum class Projection { Orthographic, Perspective };

    Projection projection = Projection::Perspective;
    float orthographicSize = 5.0f;  ///< half the visible height, world units
    float fieldOfView = 60.0f;      ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool clearColorBuffer = true;
    bool clearDepth = true;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  ///< x, y, width, height as fractions of the target
    int depth = 0;                               ///< cameras draw in increasing depth
    uint32_t cullingMask = 0xFFFFFFFFu;          ///< layers drawn
    RenderTexture* targetTexture = nullptr;      ///< null draws to the screen
    /// Moves the picture only, in world units (a shake): conversions between screen and
    /// world ignore it, so what a touch hits never shakes.
    glm::vec3 renderOffset{0.0f};
    /// Draws after the screen-overlay UI instead of before it, so its meshes lie over the
    /// panels (a 3D view inside an opaque full-screen panel). Only for screen cameras.
    bool drawOverScreenUi = false;

    bool orthographic() const { return projection == Projection::Orthographic; }

    /// Size of the target in pixels (the screen unless a texture is set) and of the viewport.
    glm::vec2 targetSize() const;
    glm::vec4 pixelRect() const;
    float aspect() const;
    /// Screen pixels a world unit covers at `world` (the same everywhere when orthographic).
    float PixelsPerUnitAt(const glm::vec3& world) const;

    glm::mat4 viewMatrix() const;
    /// The view the picture is drawn with: viewMatrix moved by renderOffset.
    glm::mat4 renderViewMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;

    /// The enabled camera tagged "MainCamera", preferring the active scene; null if none.
    static Camera* Main();
    /// Enabled cameras in increasing depth (ties in order of enabling).
    static std::vector<Camera*> AllEnabled();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    /// Camera-space point (x right, y up, z forward) of a viewport point at depth z.
    glm::vec3 ViewportToCameraSpace(const glm::vec3& viewportPoint) const;
};

}  // namespace engine
