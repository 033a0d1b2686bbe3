/*
 * Carries a component's requests to the engine that owns its object: switching it on or off goes
 * through Engine::Refresh, and a behaviour's routines and delayed calls go to the engine's routine
 * scheduler together with its clock.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace plumora {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->GetEngine().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroying_ && owner_->ActiveInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) {
  // Only the object's state counts here: a disabled behaviour on an active object may still start
  // routines, just as Refresh leaves them running.
  if (!gameObject().ActiveInHierarchy() || IsDestroying()) {
    Log::Error("routine: cannot start a routine on the inactive object \"" + gameObject().Name() + "\"");
    return {};
  }
  Engine& engine = gameObject().GetEngine();
  return engine.Routines().Start(*this, std::move(routine), engine.GetClock());
}

void Behaviour::StopRoutine(RoutineId id) { gameObject().GetEngine().Routines().Stop(id); }

void Behaviour::StopAllRoutines() { gameObject().GetEngine().Routines().StopAll(*this); }

void Behaviour::ScheduleCall(void (*call)(Behaviour&), float delaySeconds) {
  Engine& engine = gameObject().GetEngine();
  engine.Routines().ScheduleCall(*this, call, delaySeconds, engine.GetClock());
}

}  // namespace plumora
