/*
 * Turns a held press into repeated fill events. OnPointerDown stamps the time and starts
 * CheckLongPress, which only watches the isPointerDown flag; OnPointerUp clears that flag and the
 * routine ends by itself.
 */
#include "Scripts/UI/UI_FillSC.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/ProjectConst.h"
#include "engine/time/Time.h"

using VeskStudio::Frame::_02_Manager::EventManager;

void UI_FillSC::OnPointerDown(const engine::ui::PointerEvent&) {
    isPointerDown = true;
    pointerDownTime = engine::Time::time();
    StopRoutine(check_);
    check_ = StartRoutine(CheckLongPress());
}

void UI_FillSC::EndHold() {
    isPointerDown = false;
    StopRoutine(check_);
}

void UI_FillSC::OnPointerUp(const engine::ui::PointerEvent&) {
    isPointerDown = false;
    if (EventManager::Instance) EventManager::Instance->EventTrigger(ProjectConst::OnScEndFill);
}

engine::Routine UI_FillSC::CheckLongPress() {
    while (isPointerDown && engine::Time::time() - pointerDownTime < longPressDuration)
        co_await engine::NextFrame{};
    // With the defaults a hold from 0 s fills at about 1.0 and 1.5 s; released at 1.2 s, the
    // running wait still ends with its sound near 1.5 s.
    while (isPointerDown) {
        TriggerLongPressEvent();
        co_await engine::Seconds{longPressEventTriggerDuration};
        PlayFillSound();
    }
}

void UI_FillSC::TriggerLongPressEvent() {
    if (EventManager::Instance) EventManager::Instance->EventTrigger(ProjectConst::OnScStartFill);
}

void UI_FillSC::PlayFillSound() {
    GameSounds::PlayFillSc();
}
