#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneContext.h"

namespace engine {

namespace {
// Parameters are taken by value so they live in the coroutine frame; references could dangle by
// the time the wait ends.
Routine DelayedCall(float seconds, std::function<void()> fn) {
    co_await Seconds{seconds};
    fn();
}
}  // namespace

Behaviour::~Behaviour() {
    if (SceneContext::HasCurrent()) SceneContext::Current().lifecycle.OnBehaviourDestroyed(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (SceneContext::HasCurrent()) SceneContext::Current().lifecycle.RefreshBehaviour(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: '{}' is inactive or being destroyed",
                     gameObject() ? gameObject()->name : name);
        return {};
    }
    return SceneContext::Current().routines.Start(*this, routineCount_, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) SceneContext::Current().routines.Stop(handle);
}

void Behaviour::StopAllRoutines() {
    // The count spares behaviours without routines the context lookup.
    if (routineCount_ > 0) SceneContext::Current().routines.StopAll(*this, routineCount_);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    return handle && SceneContext::Current().routines.IsRunning(handle);
}

RoutineHandle Behaviour::CallLater(float seconds, std::function<void()> fn) {
    return StartRoutine(DelayedCall(seconds, std::move(fn)));
}

}  // namespace engine
