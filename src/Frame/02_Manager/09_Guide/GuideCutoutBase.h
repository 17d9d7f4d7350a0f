#pragma once
// GuideCutoutBase: works out where a hole goes. It takes the target's corners into the
// canvas's own units and writes the hole's centre ("_Center") to the mask's material; the
// two kinds add the hole's size.

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace engine::ui {
class Canvas;
}

namespace VeskStudio::Frame::_02_Manager {

class GuideCutoutBase : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Material> material;
    glm::vec3 center{0.0f};
    engine::Ref<engine::ui::RectTransform> target;
    /// Bottom-left, top-left, top-right, bottom-right, in canvas units.
    std::array<glm::vec3, 4> targetCorners{};

    virtual void ShowGuideCutOut(engine::ui::Canvas* canvas, engine::ui::RectTransform* target);

  protected:
    float CornerWidth() const { return targetCorners[3].x - targetCorners[0].x; }
    float CornerHeight() const { return targetCorners[1].y - targetCorners[0].y; }
};

}  // namespace VeskStudio::Frame::_02_Manager
