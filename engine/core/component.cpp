/*
 * Drives a component's lifecycle through flags that record which callbacks have run, so that
 * repeated or nested calls do not run them twice. enable_called_ is the central one: Start, Update
 * and routine steps need it, and RunDisable clears it together with the routines. Callbacks may
 * disable or destroy their own component, so the flags are tested again after them.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

// Lists that hold this component are gathered again.
Component::~Component() { MarkTreeChanged(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  MarkTreeChanged();
  if (object_ == nullptr || !object_->IsLive() || !object_->activeInHierarchy()) return;
  if (enabled) {
    RunAwakeAndEnable();
  } else {
    RunDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ != nullptr && object_->activeInHierarchy();
}

// Awake runs even when the component is disabled; only OnEnable needs enabled_. The second test
// comes after Awake because Awake may have switched the component off.
void Component::RunAwakeAndEnable() {
  if (destroyed_) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  if (enabled_ && !enable_called_ && object_->activeInHierarchy()) {
    enable_called_ = true;
    OnEnable();
  }
}

void Component::RunDisable() {
  if (!enable_called_) return;
  // Cleared before OnDisable, so a nested disable returns at once.
  enable_called_ = false;
  StopAllRoutines();
  OnDisable();
}

void Component::RunDestroy() {
  if (destroyed_) return;
  RunDisable();
  destroyed_ = true;
  MarkTreeChanged();
  StopAllRoutines();
  // A component that never woke gets no OnDestroy.
  if (awoken_) OnDestroy();
}

void Component::RunStartIfNeeded() {
  if (started_ || !enable_called_) return;
  started_ = true;
  Start();
}

void Component::RunUpdate(float delta_time) {
  if (!enable_called_ || destroyed_) return;
  RunStartIfNeeded();
  // Tested again because Start may have disabled or destroyed the component.
  if (enable_called_ && !destroyed_) Update(delta_time);
}

void Component::StartRoutine(Routine routine) {
  if (!routine.valid()) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Routine not started: " + (object_ ? object_->Path() : std::string("?")) + " is inactive");
    return;
  }
  routine.Step(0.0f, 0.0f);
  if (!routine.done()) routines_.push_back(std::move(routine));
}

void Component::StopAllRoutines() { routines_.clear(); }

int Component::running_routines() const { return static_cast<int>(routines_.size()); }

void Component::StepRoutines(float scaled_dt, float unscaled_dt) {
  // Routines started during this pass are stepped from the next frame on.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    if (!enable_called_) return;  // a step disabled this component: its routines are gone
    // Moved out for the step, because the routine may start others and make the vector reallocate,
    // or stop them all. The bound is checked again before it is put back.
    Routine r = std::move(routines_[i]);
    r.Step(scaled_dt, unscaled_dt);
    if (i < routines_.size()) routines_[i] = std::move(r);
  }
  std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

}  // namespace engine
