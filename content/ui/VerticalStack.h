#pragma once
// VerticalStack: lays its children out top to bottom (in child order, each at its own
// height) and sizes itself to hold them: a scroll view's content whose rows come and go.

#include "engine/scene/Behaviour.h"

namespace content {

class VerticalStack : public engine::Behaviour {
  public:
    float spacing = 0.0f;
    float padding = 0.0f;  ///< above the first and below the last child

  protected:
    void OnLateUpdate() override { Arrange(); }

  public:
    void Arrange();
};

}  // namespace content
