#include "engine/core/scene_object.h"

#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, uint64_t id)
    : world_(world), name_(std::move(name)), id_(id), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o != nullptr; o = o->transform_.parent())
    if (!o->active_) return false;
  return true;
}

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  const bool was = activeInHierarchy();
  active_ = active;
  world_.objectActivationChanged(*this, was);
}

void SceneObject::attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  components_.push_back(c);
  world_.componentAttached(*c);
}

}  // namespace engine
