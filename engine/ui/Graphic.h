#pragma once
// Graphic: a UI behaviour that draws into its canvas and can catch pointers. Drawn in
// hierarchy order; the last drawn under a pointer is the one it hits.
//
// The colour drawn is color x tint x the CanvasGroup alpha above it; `tint` belongs to
// the Button (pressed / disabled states) so a colour tween and a button never fight.

#include "engine/core/ColorTarget.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/DrawKey.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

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
    /// Writes down everything Emit reads besides the canvas: while it stays the same,
    /// Emit would draw the same. Overrides add their own fields to the base's.
    virtual void WriteDrawKey(DrawKey& key, const DrawContext& context) const;

    /// The UI phase's memory of the last draws: what they were made from, and the quads.
    DrawKey& drawnFrom() { return drawnFrom_; }
    std::vector<UiQuadRecord>& drawnQuads() { return drawnQuads_; }

    Object* tweenOwner() override { return this; }
    glm::vec4 tweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& rgba) override { color = rgba; }

  protected:
    /// A local point of the rectangle in screen pixels.
    glm::vec2 ToScreen(const DrawContext& context, glm::vec2 local) const;
    /// The screen rectangle (x, y, width, height) of an axis-aligned, unrotated graphic.
    glm::vec4 ScreenBox(const DrawContext& context) const;

  private:
    DrawKey drawnFrom_;
    std::vector<UiQuadRecord> drawnQuads_;
};

}  // namespace engine::ui
