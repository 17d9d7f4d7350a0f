#pragma once
// UiDrawList: one canvas's screen-space drawing for one frame, in submission order
// (later draws cover earlier ones). The UI builds it; the renderer draws it.
//
// How a canvas uses it:
//   class Canvas : public Behaviour {
//       UiDrawList drawList_;            // registers itself while it lives
//       void OnEnable()  { drawList_.visible = true; }
//       void OnDisable() { drawList_.visible = false; }
//   };
//   // every frame, in UiSystem::Layout() (frame phase 7, just before rendering):
//   drawList_.Clear();
//   drawList_.sortingOrder = canvasSortingOrder;
//   drawList_.camera = overlay ? nullptr : canvasCamera;
//   drawList_.AddRoundedRect({.rect = panelRect, .radius = 24, .color = white, .shadow = 16});
//   drawList_.PushClipRect(scrollViewport);  ... item draws ...  drawList_.PopClipRect();
//   drawList_.AddText(label.layout, labelTopLeft, label.color);
//
// Coordinates are pixels of the target with the origin at the bottom left, y up: the
// logical screen (Screen::width() x Screen::height()) for overlay lists, the camera's
// pixel rectangle for camera lists. That is the space of Camera::WorldToScreenPoint and of
// touch positions, so hit tests and drawing agree.
//
// When it is drawn: after every camera has drawn, the visible lists with a null camera
// are drawn over the whole screen in increasing sortingOrder (ties in creation order).
// A list with a camera is drawn right after that camera's pass, into the camera's target,
// without depth, in the same order among that camera's lists. A list that is not visible,
// or whose camera is disabled, is skipped.
//
// Cost: each list is one vertex buffer; consecutive draws share one draw call until the
// texture (sprite image or font atlas) or the clip rectangle changes. Shapes (rounded
// rectangles, shadows) use no texture and never break a batch, so a panel of shapes,
// one sprite sheet and text costs one or two draw calls.
//
// Do not keep a UiDrawList anywhere but in the object that owns it: it unregisters in its
// destructor, and the renderer holds plain pointers to the registered lists.

#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;

/// A tinted textured quadrilateral. Corners in order bottom-left, bottom-right, top-right,
/// top-left (any four points: rotated and filled images work too).
struct UiQuad {
    std::array<glm::vec2, 4> corners{};
    /// Texture coordinates of the same corners; v = 0 is the texture's top row.
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0),
                                 glm::vec2(0, 0)};
    /// Null draws the colour alone.
    const Texture* texture = nullptr;
    glm::vec4 color{1.0f};
};

/// A rectangle with rounded corners, drawn as a signed distance so its edge stays crisp
/// at any scale, with an optional outline and a soft drop shadow under it.
struct UiRoundedRect {
    glm::vec4 rect{0.0f};  ///< x, y (bottom-left corner), width, height in pixels
    float radius = 0.0f;   ///< corner radius, clamped to half the shorter side
    glm::vec4 color{1.0f};
    float outlineWidth = 0.0f;  ///< inside the rectangle; 0 draws none
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float shadow = 0.0f;  ///< blur radius of the drop shadow in pixels; 0 draws none
    glm::vec2 shadowOffset{0.0f, -6.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
};

/// A rectangle of one colour with a see-through hole: a rectangle (half size, rounded
/// corners) or a circle (radius) around `holeCenter`, all in pixels. The tutorial mask is
/// one of these.
struct UiHoleMask {
    glm::vec4 rect{0.0f};  ///< x, y (bottom-left corner), width, height in pixels
    glm::vec4 color{0.0f, 0.0f, 0.0f, 0.7f};
    glm::vec2 holeCenter{0.0f};
    glm::vec2 holeHalfSize{0.0f};   ///< used when `circle` is false
    float holeCornerRadius = 0.0f;  ///< used when `circle` is false
    float holeRadius = 0.0f;        ///< used when `circle` is true
    bool circle = false;
};

/// What the renderer uploads: one vertex of the list's buffer.
struct UiVertex {
    glm::vec2 position;  ///< target pixels
    glm::vec2 uv;        ///< texture coordinates, or pixels from the shape's centre
    glm::vec4 color;
    glm::vec4 shape;  ///< rounded shapes: half width, half height, radius, edge softness
    float mode;       ///< UiVertexMode
};

/// Hole: uv holds the vertex's pixels from the hole's centre, shape the hole (half width,
/// half height, corner radius, 0; or 0, 0, radius, -1 for a circle).
enum class UiVertexMode : int { Textured = 0, Text = 1, Shape = 2, Hole = 3 };

/// One quad as a list took it: its vertices and textures, to be added again unchanged.
struct UiQuadRecord {
    std::array<UiVertex, 4> vertices;
    const Texture* texture = nullptr;
    const Texture* atlas = nullptr;
};

/// A run of indices drawn with one texture set and one clip rectangle.
struct UiBatch {
    const Texture* texture = nullptr;  ///< sprite image; null when only shapes/text
    const Texture* atlas = nullptr;    ///< font atlas; null when no text
    glm::vec4 clip{0.0f};              ///< x, y, width, height; width < 0 means no clip
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UiDrawList {
  public:
    UiDrawList();
    ~UiDrawList();
    UiDrawList(const UiDrawList&) = delete;
    UiDrawList& operator=(const UiDrawList&) = delete;

    /// Drawn only while true.
    bool visible = true;
    /// Lists are drawn in increasing order; higher ends on top.
    int sortingOrder = 0;
    /// Null: a screen overlay over everything. Otherwise drawn after this camera.
    Camera* camera = nullptr;

    /// Forgets every draw (call at the start of each frame's rebuild).
    void Clear();

    void AddQuad(const UiQuad& quad);
    /// An axis-aligned rectangle (x, y bottom-left, width, height) showing `sprite`'s
    /// region tinted by `color`. A sprite without a texture draws the colour alone.
    void AddSprite(const Sprite& sprite, glm::vec4 rect, glm::vec4 color = glm::vec4(1.0f));
    /// A plain rectangle of one colour.
    void AddRect(glm::vec4 rect, glm::vec4 color);
    void AddRoundedRect(const UiRoundedRect& shape);
    void AddHoleMask(const UiHoleMask& mask);
    /// Text laid out by Font::Layout, its box's top-left corner at `topLeft` (pixels, y up),
    /// each glyph's and underline's colour times `tint` (a colour tag keeps its own colour
    /// and takes only the tint's alpha).
    void AddText(const TextLayout& text, glm::vec2 topLeft, glm::vec4 tint = glm::vec4(1.0f));

    /// Until the next call, every quad added is also appended to `sink` (cleared first);
    /// null stops. What a graphic drew can so be added again without drawing it again.
    void RecordInto(std::vector<UiQuadRecord>* sink);
    /// Like RecordInto, but the quads only go to `sink`: the list itself is left as it is.
    void RecordOnlyInto(std::vector<UiQuadRecord>* sink);
    /// Adds recorded quads again, batched and clipped as if they were drawn now.
    void AddRecorded(const std::vector<UiQuadRecord>& quads);
    /// Puts `after` over the quads `before` added from vertex `firstVertex` on, when the two
    /// have the same count and textures quad for quad (so the batches stay as they are).
    /// False, and nothing changed, otherwise.
    bool ReplaceRecorded(size_t firstVertex, const std::vector<UiQuadRecord>& before,
                         const std::vector<UiQuadRecord>& after);

    /// Clips every later draw to `rect` (x, y, width, height) intersected with the current
    /// clip, until the matching PopClipRect. Scroll views use it as their mask.
    void PushClipRect(glm::vec4 rect);
    void PopClipRect();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    bool empty() const { return indices_.empty(); }
    /// Bumped by every change, so the renderer uploads only lists that changed.
    uint32_t version() const { return version_; }

    /// Every live list in creation order (the renderer's view).
    static const std::vector<UiDrawList*>& All();

  private:
    void AddShapeQuad(glm::vec4 rect, float radius, float softness, glm::vec4 color);
    void AddVertexQuad(const std::array<UiVertex, 4>& quad, const Texture* texture,
                       const Texture* atlas);
    UiBatch& BatchFor(const Texture* texture, const Texture* atlas);
    glm::vec4 CurrentClip() const;

    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiBatch> batches_;
    std::vector<glm::vec4> clipStack_;
    std::vector<UiQuadRecord>* record_ = nullptr;
    bool recordOnly_ = false;
    uint32_t version_ = 0;
};

}  // namespace engine
