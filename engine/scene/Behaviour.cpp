#include "engine/scene/Behaviour.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
Routine DelayedCall(float seconds, std::function<void()> fn) {
    co_await Seconds{seconds};
    fn();
}
}  // namespace

Behaviour::~Behaviour() {
    if (Engine::HasCurrent()) Engine::Current().lifecycle().OnBehaviourDestroyed(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (Engine::HasCurrent()) Engine::Current().lifecycle().RefreshBehaviour(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: '{}' is inactive or being destroyed", gameObject() ? gameObject()->name : name);
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (routineCount_ > 0) Engine::Current().routines().StopAll(this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    return handle && Engine::Current().routines().IsRunning(handle);
}

RoutineHandle Behaviour::CallLater(float seconds, std::function<void()> fn) {
    return StartRoutine(DelayedCall(seconds, std::move(fn)));
}

}  // namespace engine
