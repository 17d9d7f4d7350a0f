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
    pressed_ = false;
    UpdateTint();
}

void Button::OnLateUpdate() {
    UpdateTint();
}

void Button::UpdateTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!IsInteractable()) {
        g->tint = disabledColor;
    } else {
        g->tint = pressed_ ? pressedColor : normalColor;
    }
}

}  // namespace engine::ui
