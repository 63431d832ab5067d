/*
 * Backs a component's enabled flag, its deferred calls and its routines. A deferred call is queued
 * with an absolute due time and the world is told through componentScheduled; nothing here runs or
 * removes it, and cancelling only marks it. A routine runs to its first wait inside startRoutine
 * and keeps a slot in routines_ afterwards. Stopping marks slots first and erases them only while
 * resumingDepth_ is zero.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

// Setting the current value again notifies nobody. Without an owner there is no world to tell, so
// only the flag changes.
void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_ != nullptr) owner_->world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ != nullptr && owner_->activeInHierarchy();
}

void Component::invoke(std::string name, float delaySeconds, std::function<void()> call) {
  invokeRepeating(std::move(name), delaySeconds, -1, std::move(call));
}

void Component::invokeRepeating(std::string name, float delaySeconds, float rateSeconds, std::function<void()> call) {
  if (destroyed_) return;
  World& w = world();
  // At game time 10 a delay of 2 gives due 12; a negative delay counts as 0. The sequence comes
  // from the world, so it also orders calls of different components.
  invokes_.push_back(PendingInvoke{std::move(name), w.time().time + std::max(0.0f, delaySeconds), rateSeconds,
                                   std::move(call), ++w.invokeSequence_, false});
  w.componentScheduled(*this);
}

void Component::invokeRealtime(std::string name, float delaySeconds, std::function<void()> call) {
  if (destroyed_) return;
  World& w = world();
  PendingInvoke pending{std::move(name), w.time().unscaledTime + std::max(0.0f, delaySeconds), -1,
                        std::move(call), ++w.invokeSequence_, false};
  // Makes dueIn() subtract unscaledTime, the clock that due was computed from.
  pending.realTime = true;
  invokes_.push_back(std::move(pending));
  w.componentScheduled(*this);
}

void Component::cancelInvoke() {
  for (auto& i : invokes_) i.cancelled = true;
}

void Component::cancelInvoke(std::string_view name) {
  for (auto& i : invokes_)
    if (i.name == name) i.cancelled = true;
}

bool Component::isInvoking() const {
  return std::any_of(invokes_.begin(), invokes_.end(), [](const PendingInvoke& i) { return !i.cancelled; });
}

bool Component::isInvoking(std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& i) { return !i.cancelled && i.name == name; });
}

RoutineId Component::startRoutine(Routine routine) {
  if (!routine.valid()) return 0;
  // The component's own enabled flag is not asked. Ids start at 1, so the returned 0 never names a
  // routine.
  if (destroyed_ || owner_ == nullptr || !owner_->activeInHierarchy()) {
    log::error("a routine could not be started on '" + (owner_ ? owner_->name() : std::string("?")) +
               "': the object is inactive");
    return 0;
  }
  const RoutineId id = nextRoutineId_++;
  routines_.push_back(RoutineSlot{id, std::move(routine), false});
  // Runs to its first wait now; the slot may move while it runs, so look it up again.
  ++resumingDepth_;
  // While the depth is raised, a stop made from inside the routine only marks slots, so none is
  // erased under the running one. It counts because a routine may start another.
  routines_.back().routine.start(world().time());
  --resumingDepth_;
  return id;
}

void Component::stopRoutine(RoutineId id) {
  for (auto& s : routines_)
    if (s.id == id) s.stopped = true;
  // Slots of routines that finished by themselves are swept here too.
  if (resumingDepth_ == 0) std::erase_if(routines_, [](const RoutineSlot& s) { return s.stopped || s.routine.done(); });
}

void Component::stopAllRoutines() {
  for (auto& s : routines_) s.stopped = true;
  if (resumingDepth_ == 0) routines_.clear();
}

size_t Component::runningRoutines() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const RoutineSlot& s) { return !s.stopped && !s.routine.done(); }));
}

}  // namespace engine
