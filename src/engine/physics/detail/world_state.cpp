#include "engine/physics/detail/world_state.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/body_state.h"

namespace engine::detail {

namespace {

// Fast bodies are stepped in pieces no longer than this (metres), so a body at 600 km/h meets a
// ramp or lands on a road with shallow contacts instead of deep ones.
constexpr float kMaxSubstepTravel = 0.35f;
constexpr int kMaxSubsteps = 8;

}  // namespace

WorldState::WorldState(PhysicsWorld& ownerWorld) : owner(ownerWorld) {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Static colliders never move on their own; their bounds are refreshed when they are moved.
  world.setForceUpdateAllAabbs(false);
}

WorldState::~WorldState() {
  // Bodies that outlive the world keep their Bullet objects but must not be listed in it.
  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = objects.size() - 1; i >= 0; --i) {
    btCollisionObject* object = objects[i];
    if (BodyState* body = stateOf(object)) body->inWorld = false;
    world.removeCollisionObject(object);
  }
}

void WorldState::insert(BodyState& body) {
  if (body.inWorld) return;
  // The filter is read inside each branch: read once before the branch, GCC 12 at -O3 takes it
  // for a dangling pointer (a false -Wdangling-pointer).
  if (btRigidBody* rb = body.rigid()) {
    const GroupMask f = body.filter();
    world.addRigidBody(rb, f.group, f.mask);
  } else {
    const GroupMask f = body.filter();
    world.addCollisionObject(body.object.get(), f.group, f.mask);
  }
  body.inWorld = true;
  ++bodies;
}

void WorldState::remove(BodyState& body) {
  if (!body.inWorld) return;
  world.removeCollisionObject(body.object.get());
  body.inWorld = false;
  --bodies;
}

void WorldState::attach(BodyState& body) { insert(body); }

void WorldState::detach(BodyState& body) {
  remove(body);
  triggers.forget(body.serial, pendingExits);
}

void WorldState::reinsert(BodyState& body) {
  if (!body.inWorld) return;
  remove(body);
  insert(body);
}

void WorldState::runStepHooks(float dt) {
  runningHooks = true;
  // Hooks added while running wait in pendingHooks; removed ones are marked (id 0) and swept
  // afterwards, so no running function is moved or destroyed under itself.
  for (StepHookEntry& hook : hooks) {
    if (hook.id != 0) hook.fn(owner, dt);
  }
  runningHooks = false;
  std::erase_if(hooks, [](const StepHookEntry& h) { return h.id == 0; });
  for (StepHookEntry& hook : pendingHooks) hooks.push_back(std::move(hook));
  pendingHooks.clear();
}

std::uint64_t WorldState::addStepHook(std::function<void(PhysicsWorld&, float)> fn) {
  const std::uint64_t id = nextHookId++;
  (runningHooks ? pendingHooks : hooks).push_back({id, std::move(fn)});
  return id;
}

void WorldState::removeStepHook(std::uint64_t id) {
  std::erase_if(pendingHooks, [id](const StepHookEntry& h) { return h.id == id; });
  for (StepHookEntry& hook : hooks) {
    if (hook.id == id) hook.id = 0;
  }
  if (!runningHooks) std::erase_if(hooks, [](const StepHookEntry& h) { return h.id == 0; });
}

int WorldState::substepsFor(float dt) const {
  float fastest = 0;
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const BodyState* body = stateOf(objects[i]);
    const btRigidBody* rb = body ? body->moving() : nullptr;
    if (rb != nullptr && rb->isActive()) fastest = std::max(fastest, rb->getLinearVelocity().length2());
  }
  const float travel = std::sqrt(fastest) * dt;
  return std::clamp(static_cast<int>(std::ceil(travel / kMaxSubstepTravel)), 1, kMaxSubsteps);
}

void WorldState::holdUserForces() {
  heldForces.clear();
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const BodyState* body = stateOf(objects[i]);
    btRigidBody* rb = body ? body->moving() : nullptr;
    if (rb == nullptr) continue;
    const btVector3& force = rb->getTotalForce();
    const btVector3& torque = rb->getTotalTorque();
    if (!force.isZero() || !torque.isZero()) heldForces.push_back({rb, force, torque});
  }
}

void WorldState::reapplyUserForces() {
  // Locks already scaled these when they were added; scaling again by 0 or 1 changes nothing.
  for (const HeldForce& held : heldForces) {
    held.body->applyCentralForce(held.force);
    held.body->applyTorque(held.torque);
  }
}

void WorldState::collectTriggerEvents() {
  touching.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const BodyState* a = stateOf(m->getBody0());
    const BodyState* b = stateOf(m->getBody1());
    if (a == nullptr || b == nullptr) continue;
    const bool aTrigger = a->kind == BodyKind::Trigger;
    if (aTrigger == (b->kind == BodyKind::Trigger)) continue;
    bool contact = false;
    for (int j = 0; j < m->getNumContacts() && !contact; ++j) contact = m->getContactPoint(j).getDistance() <= 0;
    if (!contact) continue;
    const BodyState& trigger = aTrigger ? *a : *b;
    const BodyState& other = aTrigger ? *b : *a;
    touching.push_back({trigger.serial, other.serial, trigger.userId, other.userId});
  }
  triggers.update(touching, events);
}

}  // namespace engine::detail
