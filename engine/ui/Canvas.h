#pragma once
// Canvas: the root of a UI tree. Its RectTransform is sized to the screen (in canvas
// units after the CanvasScaler's scale) unless it lives in world space; its widgets are
// drawn in hierarchy order into one UiDrawList and hit-tested in the reverse order.
//
// Render modes:
//  - ScreenOverlay: drawn over every camera; canvas world space is screen pixels.
//  - ScreenCamera: placed `planeDistance` in front of `worldCamera` so it fills its view,
//    drawn after that camera. Without a camera it behaves as an overlay.
//  - World: a rectangle in the scene, placed by its own transform; seen and hit through
//    `worldCamera` (or the main camera).
// Canvases are stacked by sortingOrder (higher on top); overlays are above the others.
// Only root canvases count; a Canvas under another canvas is ignored.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenOverlay, ScreenCamera, World };

class Canvas final : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::ScreenOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;

    /// Canvas units to screen pixels, set by the CanvasScaler (1 without one).
    float scaleFactor() const { return scaleFactor_; }
    RectTransform* rectTransform() const;
    /// The camera that sees this canvas; null for an overlay.
    Camera* eventCamera() const;
    bool isOverlay() const { return eventCamera() == nullptr; }

    /// The ray of a screen pixel in this canvas's world space.
    Ray ScreenRay(glm::vec2 screen) const;
    /// The ray of a screen pixel into an overlay's world space (screen pixels, z forwards).
    static Ray OverlayRay(glm::vec2 screen);
    glm::vec2 WorldToScreen(const glm::vec3& world) const;

    /// Sizes and places the root rectangle for a screen of `screenSize` pixels.
    void UpdateRootPlacement(glm::vec2 screenSize);

    UiDrawList& drawList() { return drawList_; }
    /// One graphic of the draw list as last built, and the clip it was under (screen
    /// pixels). Compared as bytes, so it has no padding.
    struct DrawnItem {
        const void* graphic = nullptr;
#if UINTPTR_MAX == UINT32_MAX
        uint32_t pointerPad = 0;  // compared as bytes: 32-bit pointers leave no unset padding
#endif
        Rect clip;
        uint64_t clipped = 0;
    };
    /// What the draw list was last built from besides each graphic's own inputs.
    struct DrawnFrom {
        glm::ivec2 screen{-1};
        const Camera* camera = nullptr;
        glm::mat4 cameraWorld{0.0f};  ///< the camera's, which its view follows from
        glm::mat4 projection{0.0f};
        glm::vec4 pixelRect{0.0f};
        std::vector<DrawnItem> items;
    };
    /// What the draw list was last built from, and the list's version right after: the
    /// UI phase keeps the list while both still hold.
    DrawnFrom& drawnFrom() {
        return drawnFrom_;
    }
    uint32_t drawnVersion() const {
        return drawnVersion_;
    }
    void SetDrawnVersion(uint32_t version) {
        drawnVersion_ = version;
    }
    /// Creation order among canvases, to break sortingOrder ties.
    uint64_t enableOrder() const {
        return enableOrder_;
    }

    /// The root-most canvas above (or on) `go`, null when none.
    static Canvas* RootCanvasOf(const GameObject* go);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlaceInFrontOf(const Camera& camera, glm::vec2 canvasSize);

    UiDrawList drawList_;
    DrawnFrom drawnFrom_;
    uint32_t drawnVersion_ = 0;
    float scaleFactor_ = 1.0f;
    uint64_t enableOrder_ = 0;
};

}  // namespace engine::ui
