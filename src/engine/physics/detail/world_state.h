#pragma once
// The world behind PhysicsWorld. Bodies and step hooks hold it weakly, so they can tell when the
// world is gone.
#include <cstdint>
#include <functional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/trigger_tracker.h"
#include "engine/physics/physics_types.h"

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

struct BodyState;

struct StepHookEntry {
  std::uint64_t id = 0;
  std::function<void(PhysicsWorld&, float)> fn;
};

struct WorldState {
  explicit WorldState(PhysicsWorld& owner);
  ~WorldState();
  WorldState(const WorldState&) = delete;
  WorldState& operator=(const WorldState&) = delete;

  // Puts the body into the Bullet world with its current filter, or takes it out; taking out
  // ends its trigger contacts (their Exit events go with the next step).
  void attach(BodyState& body);
  void detach(BodyState& body);
  // Out and back in with a fresh filter, e.g. after the kinematic flag changed; trigger contacts
  // carry on.
  void reinsert(BodyState& body);

  std::uint64_t addStepHook(std::function<void(PhysicsWorld&, float)> fn);
  void removeStepHook(std::uint64_t id);
  void runStepHooks(float dt);
  void collectTriggerEvents();

  // How many substeps a step of dt needs so that no body moves further than kMaxSubstepTravel
  // in one of them.
  int substepsFor(float dt) const;
  // Forces added between steps act over the whole step: they are noted before the first substep
  // (Bullet clears them after each) and added again before every later one.
  void holdUserForces();
  void reapplyUserForces();

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::uint64_t nextSerial = 1;
  std::uint64_t steps = 0;
  int bodies = 0;
  TriggerTracker triggers;
  std::vector<TriggerContact> touching;  // scratch, reused every step
  std::vector<TriggerEvent> events;
  std::vector<TriggerEvent> pendingExits;

  struct HeldForce {
    btRigidBody* body;  // valid for the step being run only
    btVector3 force;
    btVector3 torque;
  };
  std::vector<HeldForce> heldForces;

  std::vector<StepHookEntry> hooks;
  std::vector<StepHookEntry> pendingHooks;
  std::uint64_t nextHookId = 1;
  bool runningHooks = false;

 private:
  void insert(BodyState& body);
  void remove(BodyState& body);
};

}  // namespace engine::detail
