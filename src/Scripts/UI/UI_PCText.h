#pragma once
// UI_PCText: the floating line of text shown at each turn of a bracelet in the
// collection's 3D view. It plays its "move" state and goes back to the pool a second
// after it was taken out.

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

#include <string>

class UI_PCText : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::Animator> animator;

    static constexpr const char* kMoveState = "move";
    static constexpr float kLifeSeconds = 1.0f;

    void SetupText(const std::string& _text);
    void PushToPool();

  protected:
    void OnEnable() override;
};
