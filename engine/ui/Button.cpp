#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = IsInteractable();
    UpdateTint();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    UpdateTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Button::OnDisable() {
    // Cleared here so a button disabled mid-press does not look pressed when enabled again.
    pressed_ = false;
    UpdateTint();
}

void Button::RefreshTint(bool groupsAllow) {
    ApplyTint(groupsAllow && interactable && isActiveAndEnabled());
}

void Button::UpdateTint() {
    ApplyTint(IsInteractable());
}

void Button::ApplyTint(bool interactableNow) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const glm::vec4& wanted = !interactableNow ? disabledColor
                              : pressed_       ? pressedColor
                                               : normalColor;
    if (g->tint != wanted) g->tint = wanted;
}

}  // namespace engine::ui
