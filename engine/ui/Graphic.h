#pragma once
// Graphic: a UI behaviour that draws into its canvas and can catch pointers. Drawn in
// hierarchy order; the last drawn under a pointer is the one it hits.
//
// The colour drawn is color x tint x the CanvasGroup alpha above it; `tint` belongs to
// the Button (pressed / disabled states) so a colour tween and a button never fight.

#include "engine/render/UiDrawList.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/ColorTarget.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <cstring>

namespace engine::ui {

class Canvas;
class RectTransform;

/// What a graphic needs while it emits its draws.
struct DrawContext {
    Canvas* canvas = nullptr;
    float groupAlpha = 1.0f;       ///< product of the CanvasGroup alphas above
    glm::mat4 localToWorld{1.0f};  ///< the graphic's, computed once per draw
};

class Graphic : public Behaviour, public ColorTarget {
  public:
    glm::vec4 color{1.0f};
    /// False: pointers pass through to what is under it.
    bool raycastTarget = true;
    /// When set, pointers hit this graphic only where the filter lets them.
    Ref<RaycastFilter> raycastFilter;
    /// Set by Button for its states.
    glm::vec4 tint{1.0f};

    RectTransform* rectTransform() const;
    void SetColor(const glm::vec4& rgba) { color = rgba; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The colour to draw, given the group alpha above.
    glm::vec4 DrawColor(float groupAlpha) const;
    /// Whether a point in local space (pivot at the origin) lies on the graphic.
    virtual bool HitTest(glm::vec2 local) const;
    /// Appends this graphic's draws; screen-space positions come from the canvas.
    virtual void Emit(UiDrawList& list, const DrawContext& context) = 0;
    /// True when everything Emit reads besides the canvas is as it was at the last call,
    /// so Emit would draw the same; otherwise remembers it for the next call. Overrides
    /// check their own fields besides the base's (always calling it, so it remembers too).
    virtual bool DrawsAsBefore(const DrawContext& context);

    /// The UI phase's memory of the last draws: the quads.
    std::vector<UiQuadRecord>& drawnQuads() { return drawnQuads_; }
    /// Where those quads start in the canvas's list (a vertex index); kNotDrawn before any.
    static constexpr size_t kNotDrawn = static_cast<size_t>(-1);
    size_t drawnAt() const { return drawnAt_; }
    void SetDrawnAt(size_t vertex) { drawnAt_ = vertex; }

    Object* tweenOwner() override { return this; }
    glm::vec4 tweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& rgba) override { color = rgba; }

  protected:
    /// Byte-wise equality of two padding-free records of what was drawn.
    template <class T>
    static bool SameBytes(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    /// A local point of the rectangle in screen pixels.
    glm::vec2 ToScreen(const DrawContext& context, glm::vec2 local) const;
    /// The screen rectangle (x, y, width, height) of an axis-aligned, unrotated graphic.
    glm::vec4 ScreenBox(const DrawContext& context) const;

  private:
    /// Where and in which colour it was last drawn. Compared as bytes, like the quads it
    /// made, so it has no padding.
    struct Placement {
        const Canvas* canvas = nullptr;
        glm::vec4 color{0.0f};
        glm::mat4 localToWorld{0.0f};
        Rect rect;
        uint32_t drawn = 0;
        uint32_t hasRect = 0;
    };

    Placement drawnPlacement_;
    std::vector<UiQuadRecord> drawnQuads_;
    size_t drawnAt_ = kNotDrawn;
};

}  // namespace engine::ui
