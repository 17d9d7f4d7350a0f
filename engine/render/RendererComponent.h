#pragma once
// RendererComponent: the base of everything a camera draws. It is listed for drawing
// exactly while it is enabled on an object active in the hierarchy (OnEnable..OnDisable),
// so the renderer never walks the scene tree.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {

class Camera;
class RenderQueue;

class RendererComponent : public Behaviour {
  public:
    /// Blended items draw in increasing order (then far to near).
    int sortingOrder = 0;

    /// Adds this frame's draws to `queue` for `camera`.
    virtual void Submit(RenderQueue& queue, const Camera& camera) = 0;

    /// Every listed renderer, in the order they were enabled.
    static const std::vector<RendererComponent*>& All();

  protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
