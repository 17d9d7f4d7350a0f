#pragma once
// CardGrid: lays the active children of a scroll view's content out in rows, left to right
// and top to bottom, and makes the content as tall as its rows. Cards come and go one by
// one (from and back to the pool), so the grid follows them every frame.

#include "engine/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace content {

class CardGrid : public engine::Behaviour {
  public:
    int columns = 3;
    glm::vec2 cellSize{290.0f, 320.0f};
    glm::vec2 spacing{30.0f, 30.0f};
    float paddingTop = 24.0f;
    float paddingBottom = 24.0f;

  protected:
    void OnLateUpdate() override;
};

}  // namespace content
