#pragma once
// UIMobileJoystick: a floating stick. Pressing its zone puts the outline under the finger;
// dragging moves the handle toward the finger, never farther than half the outline's
// width; releasing hides it. GetMove is the handle's offset in screen pixels.

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec3.hpp>

namespace VeskStudio::Frame::_02_Manager {

class UIMobileJoystick : public engine::Behaviour, public engine::ui::PointerDownHandler {
  public:
    engine::Ref<engine::ui::RectTransform> JoystickOutline;
    engine::Ref<engine::ui::RectTransform> JoystickHandler;
    float moveFactor = 1.0f;
    bool canControl = false;
    glm::vec3 clickPos{0.0f};
    glm::vec3 move{0.0f};

    void ClickOnJoystickZoneCallback();
    glm::vec3 GetMove() const { return move; }
    void Stop();

    void OnPointerDown(const engine::ui::PointerEvent& event) override;

  protected:
    void OnStart() override { Stop(); }
    void OnUpdate() override;

  private:
    void PlaceOnScreen(engine::ui::RectTransform& rect, glm::vec2 screen);
};

}  // namespace VeskStudio::Frame::_02_Manager
