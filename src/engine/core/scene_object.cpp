/*
 * Keeps each object's cached active state in step with its own flag and its ancestors, and tells
 * the world about activation changes and new components.
 */
#include "engine/core/scene_object.h"

#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, uint64_t id)
    : world_(world), name_(std::move(name)), id_(id), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  // Read before the refresh overwrites it; the world receives the old state to compare.
  const bool was = activeInHierarchy();
  active_ = active;
  refreshActiveInHierarchy();
  world_.objectActivationChanged(*this, was);
}

void SceneObject::refreshActiveInHierarchy() {
  const SceneObject* parent = transform_.parent();
  const bool now = active_ && (parent == nullptr || parent->activeInHierarchy_);
  // Descendants depend on this value alone, so an unchanged result ends the walk.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (SceneObject* child : transform_.children()) child->refreshActiveInHierarchy();
}

void SceneObject::attach(std::shared_ptr<Component> c) {
  // The owner is set before the world hears of the component.
  c->owner_ = this;
  components_.push_back(c);
  world_.componentAttached(*c);
}

}  // namespace engine
