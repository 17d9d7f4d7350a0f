#pragma once
// UiMeshCamera: draws the 3D parts of screen panels (the main panel's bracelet). The UI
// canvas is an overlay whose world space is screen pixels, so this camera is
// orthographic over exactly the screen, follows its size every frame, and sees only the
// one layer kept for UI meshes. It draws after the scene's camera, clearing depth only,
// so the scene stays behind the ring and the overlay (a modal's dimmer) lies over it.

#include "engine/scene/Behaviour.h"

namespace content {

/// The layer of meshes shown inside screen panels; no scene camera draws it.
inline constexpr int kUiMeshLayer = 9;
/// The collection's 3D view: its own layer, so the menu's ring beneath stays out of it.
inline constexpr int kPcViewLayer = 10;

class UiMeshCamera : public engine::Behaviour {
  public:
    /// Set by the builder before the panel goes live.
    int meshLayer = kUiMeshLayer;
    /// Over the panels rather than under them: for a view inside an opaque panel.
    bool overScreenUi = false;

    /// How far in front of the canvas the camera stands, and how deep it sees past it:
    /// panels sit at local z up to 5000.
    static constexpr float kStandOff = 1000.0f;
    static constexpr float kFarPlane = 9000.0f;
    /// Drawn after the scene's camera (depth 0).
    static constexpr int kDepth = 10;

  protected:
    void OnCreate() override;
    void OnLateUpdate() override { FollowScreen(); }

  private:
    void FollowScreen();
};

}  // namespace content
