#pragma once
// CanvasGroup: fades and locks a whole subtree. Its alpha multiplies the alpha of every
// graphic under it; interactable false makes every Button and field under it ignore
// input; blocksRaycasts false lets pointers pass through its graphics. Groups nest
// (values combine) unless ignoreParentGroups is set.
// As a colour target only the alpha is used, so Tween::Fade(group, 0, 0.3f) fades a panel.

#include "engine/scene/Behaviour.h"
#include "engine/tween/ColorTarget.h"

namespace engine::ui {

class CanvasGroup final : public Behaviour, public ColorTarget {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// The combined effect of the enabled groups on `go` and above it.
    static Effect EffectOn(const GameObject* go);

    Object* tweenOwner() override { return this; }
    glm::vec4 tweenColor() const override { return {1.0f, 1.0f, 1.0f, alpha}; }
    void SetTweenColor(const glm::vec4& rgba) override { alpha = rgba.a; }
};

}  // namespace engine::ui
