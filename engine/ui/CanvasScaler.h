#pragma once
// CanvasScaler: how large a screen canvas's units are. With ScaleWithScreenSize the
// canvas is laid out for `referenceResolution` and scaled to the screen, matching its
// width (match 0), its height (match 1) or a blend between them (on a log scale, so a
// screen twice as wide and half as tall with match 0.5 keeps scale 1). With Expand the
// whole reference layout fits on any screen: the smaller of the two scales is taken, so
// the canvas is the reference widened or heightened to the screen's shape.

#include "engine/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace engine::ui {

class CanvasScaler : public Behaviour {
  public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    Mode mode = Mode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    /// The scale in ConstantPixelSize mode.
    float constantScaleFactor = 1.0f;

    /// Height over width of the layout the canvas is authored for.
    float ReferenceAspect() const { return referenceResolution.y / referenceResolution.x; }
    /// Screen pixels per canvas unit for a screen of `screenSize` pixels.
    float ScaleFor(glm::vec2 screenSize) const;
};

}  // namespace engine::ui
