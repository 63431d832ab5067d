/*
 * Move-only handle pairing a weak reference to the world with a hook id, where id 0 means empty;
 * destruction and move assignment both go through reset(), which does nothing to a world already
 * gone.
 */
#include "engine/physics/step_hook.h"

#include <utility>

#include "engine/physics/detail/world_state.h"

namespace engine {

StepHook::StepHook(std::weak_ptr<detail::WorldState> world, std::uint64_t id) : world_(std::move(world)), id_(id) {}

StepHook::~StepHook() { reset(); }

// Zeroing the source's id keeps its destructor from removing the hook.
StepHook::StepHook(StepHook&& other) noexcept : world_(std::move(other.world_)), id_(std::exchange(other.id_, 0)) {}

StepHook& StepHook::operator=(StepHook&& other) noexcept {
  if (this != &other) {
    reset();
    world_ = std::move(other.world_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

bool StepHook::active() const { return id_ != 0 && !world_.expired(); }

void StepHook::reset() {
  if (id_ == 0) return;
  if (const auto world = world_.lock()) world->removeStepHook(id_);
  world_.reset();
  id_ = 0;
}

}  // namespace engine
