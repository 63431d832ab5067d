#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

PhysicsSystem& PhysicsSystem::install(World& world) {
  auto physics = std::make_shared<PhysicsWorld>();
  world.setService(physics);
  auto& system = world.addSystem(std::make_unique<PhysicsSystem>(physics));
  return static_cast<PhysicsSystem&>(system);
}

void PhysicsSystem::registerCollider(Collider& collider, bool moving) {
  objects_[collider.gameObject().id()] = collider.gameObject().handle();
  if (moving) moving_.push_back(collider.handle<Collider>());
}

void PhysicsSystem::fixedStep(World& world, float dt) {
  std::erase_if(moving_, [](const Handle<Collider>& h) { return !h; });
  // Scene code may have moved kinematic bodies and movable colliders since the last step.
  for (const auto& h : moving_) {
    Collider* c = h.get();
    PhysicsBody* b = c->body();
    if (b == nullptr || !b->enabled()) continue;
    const bool dynamic = b->isDynamic() && !b->isKinematic();
    if (!dynamic) c->syncPose();
  }
  physics_->step(dt);
  for (const auto& h : moving_) {
    Collider* c = h.get();
    PhysicsBody* b = c->body();
    if (b == nullptr || !b->enabled() || !b->isDynamic() || b->isKinematic()) continue;
    c->transform().setPosition(b->position());
    c->transform().setRotation(b->rotation());
  }
  // Copy first: a contact handler may create or destroy colliders.
  const std::vector<TriggerEvent> events = physics_->triggerEvents();
  for (const TriggerEvent& e : events) {
    auto a = objects_.find(e.triggerId);
    auto b = objects_.find(e.otherId);
    if (a == objects_.end() || b == objects_.end()) continue;
    SceneObject* trigger = a->second.get();
    SceneObject* other = b->second.get();
    if (trigger == nullptr || other == nullptr) continue;
    if (e.phase == TriggerPhase::Enter) {
      world.sendTriggerEnter(*other, *trigger);
    } else {
      world.sendTriggerExit(*other, *trigger);
    }
  }
  // Destroyed objects leave their handles behind; sweeping them whenever the map has doubled
  // keeps it within twice the live colliders at a constant cost per registration.
  if (objects_.size() >= pruneAt_) {
    std::erase_if(objects_, [](const auto& kv) { return !kv.second; });
    pruneAt_ = std::max(kMinPruneAt, 2 * objects_.size());
  }
}

}  // namespace engine
