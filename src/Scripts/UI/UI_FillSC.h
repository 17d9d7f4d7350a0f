#pragma once
// UI_FillSC: the long-press detector on the main panel's fill button. Holding it for
// longPressDuration raises "OnScStartFill" (one fill step), then again every
// longPressEventTriggerDuration while held, each wait ending with the fill sound; the
// release raises "OnScEndFill". Every press starts its own check, and a release does not
// stop the ones already running: they end when they find the button up.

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

  protected:
    /// A hidden button cannot hear its release: forget the press.
    void OnDisable() override { isPointerDown = false; }

  private:
    engine::Routine CheckLongPress();
    void TriggerLongPressEvent();
    void PlayFillSound();
};
