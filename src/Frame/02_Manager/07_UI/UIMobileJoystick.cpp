#include "Frame/02_Manager/07_UI/UIMobileJoystick.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace VeskStudio::Frame::_02_Manager {

void UIMobileJoystick::Stop() {
    if (JoystickOutline) JoystickOutline->gameObject()->SetActive(false);
    canControl = false;
    move = glm::vec3(0.0f);
}

void UIMobileJoystick::OnPointerDown(const engine::ui::PointerEvent&) {
    ClickOnJoystickZoneCallback();
}

void UIMobileJoystick::PlaceOnScreen(engine::ui::RectTransform& rect, glm::vec2 screen) {
    // Through the parent's rectangle, so the layout keeps the place.
    auto* parent = dynamic_cast<engine::ui::RectTransform*>(rect.parent());
    glm::vec2 local;
    // With no rectangle as parent, or no conversion to local space, the element stays where it is.
    if (!parent || !parent->ScreenPointToLocal(screen, local)) return;
    const engine::ui::Rect area = parent->rect();
    // An anchored position counts from the anchor, not the parent's origin. With area.min.x -100,
    // width 200 and anchor 0, the anchor sits at -100, so local x 30 becomes 130.
    const glm::vec2 anchor = area.min + rect.anchorMin() * area.size();
    rect.SetAnchoredPosition(local - anchor);
}

void UIMobileJoystick::ClickOnJoystickZoneCallback() {
    const glm::vec2 pointer = engine::Input::mousePosition();
    clickPos = glm::vec3(pointer, 0.0f);
    if (engine::ui::RectTransform* outline = JoystickOutline.Get()) {
        PlaceOnScreen(*outline, pointer);
        outline->gameObject()->SetActive(true);
    }
    if (engine::ui::RectTransform* handle = JoystickHandler.Get()) PlaceOnScreen(*handle, pointer);
    canControl = true;
}

void UIMobileJoystick::OnUpdate() {
    if (!canControl) return;
    const glm::vec3 d = glm::vec3(engine::Input::mousePosition(), 0.0f) - clickPos;
    const float distance = glm::length(d);
    const float screenWidth = std::max(1.0f, static_cast<float>(engine::Screen::width()));
    const float halfOutline = JoystickOutline ? JoystickOutline->rect().width() * 0.5f : 0.0f;
    const float length = std::min(distance * moveFactor / screenWidth, halfOutline);
    const glm::vec3 direction = distance <= 0.00001f ? glm::vec3(0.0f) : d / distance;
    move = direction * length;
    if (engine::ui::RectTransform* handle = JoystickHandler.Get())
        PlaceOnScreen(*handle, glm::vec2(clickPos + move));
    if (engine::Input::GetMouseButtonUp(0)) Stop();
}

}  // namespace VeskStudio::Frame::_02_Manager
