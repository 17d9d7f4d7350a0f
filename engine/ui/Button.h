#pragma once
// Button: calls onClick when tapped while interactable. Its target graphic is tinted by
// state (normal, pressed, disabled). A non-interactable button still catches the pointer,
// so a tap on it never reaches what lies beneath.
//
//   backBtn->onClick.Add(Bind(this, &UI_InGamePanel::OnBackBtnClicked));
//   backBtn->onClick.Remove(Bind(this, &UI_InGamePanel::OnBackBtnClicked));

#include "engine/core/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <glm/vec4.hpp>

namespace engine::ui {

class Graphic;

class Button final : public Behaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
  public:
    bool interactable = true;
    /// The graphic tinted by state; the one on this object when left empty.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    MulticastList<> onClick;

    /// Interactable, enabled, on an active object, and no CanvasGroup above forbids it.
    bool IsInteractable() const;
    /// Runs onClick as a tap would (when interactable).
    void Press();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// The UI phase's walk, each frame the button is shown: `groupsAllow` is false when a
    /// CanvasGroup over it forbids interaction. The tint changes only when the state does.
    void RefreshTint(bool groupsAllow);

  protected:
    void OnCreate() override;
    void OnDisable() override;

  private:
    void UpdateTint();
    void ApplyTint(bool interactableNow);

    bool pressed_ = false;
};

}  // namespace engine::ui
