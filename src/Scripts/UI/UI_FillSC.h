#pragma once
// UI_FillSC: the long-press detector on the main panel's fill button. Holding it for
// longPressDuration raises "OnScStartFill" (one fill step), then again every
// longPressEventTriggerDuration while held, each wait ending with the fill sound; the
// release raises "OnScEndFill". One check runs at a time: a new press replaces the one
// left from the last, so steps never come twice as fast.

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

class UI_FillSC : public engine::Behaviour,
                  public engine::ui::PointerDownHandler,
                  public engine::ui::PointerUpHandler {
  public:
    float longPressDuration = 1.0f;
    float longPressEventTriggerDuration = 0.5f;
    bool isPointerDown = false;
    float pointerDownTime = 0.0f;

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;
    /// Ends the hold as if released, without raising "OnScEndFill": after an unlock the
    /// player lets go and presses again for the next bracelet.
    void EndHold();

  protected:
    /// A hidden button cannot hear its release: forget the press.
    void OnDisable() override { isPointerDown = false; }

  private:
    engine::Routine CheckLongPress();
    void TriggerLongPressEvent();
    void PlayFillSound();

    engine::RoutineHandle check_{};
};
