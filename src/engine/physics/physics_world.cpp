/*
 * Fronts a shared Bullet world with body creation, stepping and spatial queries. Creation hands
 * settings and the shared state to a detail factory and wraps the result in a PhysicsBody, or
 * returns null when the factory yields nothing. A step splits its time into equal substeps; each
 * one runs the hooks, simulates, then collects trigger events, which stay readable until the next
 * accepted step. Ray, sweep and overlap queries filter by collision group and can skip a caster,
 * and hits are translated to user ids and surfaces through the body state.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/detail/body_factory.h"
#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/collision_groups.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_state.h"

namespace engine {

using detail::fromBt;
using detail::toBt;

namespace {

// Fields not passed in keep the BodySettings defaults, for example friction 0.5 and restitution 0.
BodySettings settingsFor(BodyShape shape, float mass, const PhysicsPose& pose, std::uint64_t userId) {
  BodySettings s;
  s.shape = std::move(shape);
  s.mass = mass;
  s.pose = pose;
  s.userId = userId;
  return s;
}

// Closest hit that skips one chosen object (the caster itself).
struct ClosestRayIgnoring : btCollisionWorld::ClosestRayResultCallback {
  ClosestRayIgnoring(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
      : ClosestRayResultCallback(from, to), ignore(skip) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // The proxy's client object is the collision object itself, so the caster is dropped before
    // any exact test. A null ignore matches no proxy and skips nothing.
    return ClosestRayResultCallback::needsCollision(proxy) && proxy->m_clientObject != ignore;
  }
  const btCollisionObject* ignore;
};

// Closest sweep hit that skips the caster.
struct ClosestSweepIgnoring : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweepIgnoring(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
      : ClosestConvexResultCallback(from, to), ignore(skip) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestConvexResultCallback::needsCollision(proxy) && proxy->m_clientObject != ignore;
  }
  const btCollisionObject* ignore;
};

// Stops at the first real overlap, skipping the caster.
struct AnyOverlap : btCollisionWorld::ContactResultCallback {
  explicit AnyOverlap(const btCollisionObject* skip) : ignore(skip) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Once an overlap is found every further pair is refused, which cuts the rest of the test
    // short.
    return !found && ContactResultCallback::needsCollision(proxy) && proxy->m_clientObject != ignore;
  }
  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet can also report points that are close but still apart, and a distance of exactly 0 is
    // mere touching; neither counts as overlap.
    if (p.getDistance() < 0.0f) found = true;
    return 0;
  }
  const btCollisionObject* ignore;
  bool found = false;
};

// The solid groups give 1 | 2 | 4 = 7; with hitTriggers the trigger bit 8 makes it 15.
int solidMask(const RaycastOptions& options) {
  return detail::kRaySolidMask | (options.hitTriggers ? detail::kGroupTrigger : 0);
}

}  // namespace

// The state is shared so that bodies and hooks can hold it weakly. It keeps a reference to this
// object, which it later passes to the step hooks.
PhysicsWorld::PhysicsWorld() : state_(std::make_shared<detail::WorldState>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return fromBt(state_->world.getGravity()); }

void PhysicsWorld::setGravity(Vec3 gravity) {
  if (!detail::finite(gravity)) {
    log::error("physics: gravity must be finite numbers");
    return;
  }
  state_->world.setGravity(toBt(gravity));
  // Bullet only tells awake bodies; sleeping ones must fall the new way too.
  btCollisionObjectArray& objects = state_->world.getCollisionObjectArray();
  // Bodies that are out of the world are not in this list; Bullet gives a dynamic body the world's
  // gravity when it is added again.
  for (int i = 0; i < objects.size(); ++i) {
    const detail::BodyState* body = detail::stateOf(objects[i]);
    if (btRigidBody* rb = body ? body->moving() : nullptr) {
      rb->setGravity(toBt(gravity));
      rb->activate();
    }
  }
}

void PhysicsWorld::step(float dt) {
  detail::WorldState& s = *state_;
  // A rejected step returns before anything is cleared, so the previous step's events remain
  // readable.
  if (!std::isfinite(dt) || dt <= 0.0f) {
    log::error(fmt::format("physics: a step needs a positive time, got {}", dt));
    return;
  }
  s.events.clear();
  // Exits of bodies detached since the last step come first in this step's list, and the swap
  // leaves pendingExits empty for the next detachments.
  s.events.swap(s.pendingExits);
  // Chosen from the fastest active body's speed before the step: at 600 km/h (166.7 m/s) and dt
  // 1/60 it travels 2.78 m, and 2.78 / 0.35 rounds up to 8 substeps of 1/480 s.
  const int substeps = s.substepsFor(dt);
  const float h = dt / static_cast<float>(substeps);
  // Must come before the hooks run: forces added by a hook are then not held, and a hook that adds
  // its force on every call does not have it counted twice.
  s.holdUserForces();
  for (int i = 0; i < substeps; ++i) {
    if (i > 0) s.reapplyUserForces();
    // Hooks run once per substep and receive h, not dt, so whatever they integrate adds up to the
    // whole step.
    s.runStepHooks(h);
    // One internal step of exactly h: no accumulator, no interpolation.
    s.world.stepSimulation(h, 0, h);
    // Collecting after each substep appends to the same list, so a body crossing a thin trigger
    // can give both Enter and Exit in one step.
    s.collectTriggerEvents();
  }
  // The entries hold raw body pointers that are valid for this step only.
  s.heldForces.clear();
  ++s.steps;
}

const std::vector<TriggerEvent>& PhysicsWorld::triggerEvents() const { return state_->events; }

std::uint64_t PhysicsWorld::stepCount() const { return state_->steps; }

std::unique_ptr<PhysicsBody> PhysicsWorld::createBody(const BodySettings& settings) {
  auto body = detail::makeRigidBody(settings, state_);
  if (!body) return nullptr;
  // The PhysicsBody constructor is private and open to this class as a friend, which
  // std::make_unique could not use.
  return std::unique_ptr<PhysicsBody>(new PhysicsBody(std::move(body)));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::createBox(Vec3 halfExtents, float mass, const PhysicsPose& pose,
                                                     std::uint64_t userId) {
  return createBody(settingsFor(BoxShape{halfExtents}, mass, pose, userId));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::createSphere(float radius, float mass, const PhysicsPose& pose,
                                                        std::uint64_t userId) {
  return createBody(settingsFor(SphereShape{radius}, mass, pose, userId));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::createCapsule(float radius, float height, float mass,
                                                         const PhysicsPose& pose, std::uint64_t userId) {
  return createBody(settingsFor(CapsuleShape{radius, height}, mass, pose, userId));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::createConvexHull(std::vector<Vec3> points, float mass,
                                                            const PhysicsPose& pose, std::uint64_t userId) {
  return createBody(settingsFor(ConvexHullShape{std::move(points)}, mass, pose, userId));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::createStaticMesh(const TriangleMesh& mesh, const PhysicsPose& pose,
                                                            std::uint64_t userId) {
  auto body = detail::makeStaticMesh(mesh, pose, userId, state_);
  if (!body) return nullptr;
  return std::unique_ptr<PhysicsBody>(new PhysicsBody(std::move(body)));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::createTrigger(Vec3 halfExtents, const PhysicsPose& pose,
                                                         std::uint64_t userId) {
  auto body = detail::makeTrigger(halfExtents, pose, userId, state_);
  if (!body) return nullptr;
  return std::unique_ptr<PhysicsBody>(new PhysicsBody(std::move(body)));
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 from, Vec3 to, const RaycastOptions& options) const {
  if (!detail::finite(from) || !detail::finite(to)) {
    log::error("physics: raycast end points must be finite numbers");
    return std::nullopt;
  }
  const float length = distance(from, to);
  if (length <= 0.0f) return std::nullopt;

  const btCollisionObject* skip = nullptr;
  if (options.ignore != nullptr) skip = options.ignore->state_->object.get();
  ClosestRayIgnoring callback(toBt(from), toBt(to), skip);
  // All group bits are set so that each object's own mask accepts the ray. Bullet's default group
  // is 1, the same bit as kGroupStatic, and the static mask holds only kGroupDynamic, so with the
  // default a ray would miss static colliders.
  callback.m_collisionFilterGroup = -1;
  callback.m_collisionFilterMask = solidMask(options);
  state_->world.rayTest(toBt(from), toBt(to), callback);
  if (!callback.hasHit()) return std::nullopt;

  Vec3 normal = normalize(fromBt(callback.m_hitNormalWorld));
  // The normal must face the ray's start: for a ray going down, a normal of (0, -1, 0) has a
  // positive dot product with the direction and becomes (0, 1, 0).
  if (dot(normal, to - from) > 0.0f) normal = -normal;
  const detail::BodyState* body = detail::stateOf(callback.m_collisionObject);
  // The fraction runs from 0 to 1 along the ray, so 0.25 of a 20 m ray is 5 m. An object without a
  // body state reports user id 0 and a default surface.
  return RaycastHit{fromBt(callback.m_hitPointWorld), normal, callback.m_closestHitFraction * length,
                    body ? body->userId : 0, body ? body->surface : SurfaceMaterial{}};
}

// The returned distance is how far the sphere's centre travelled, not how far the hit point is. A
// sphere of radius 0.5 swept from height 3 to a floor at 0 stops after about 2.5 m, while the
// point lies on the floor 3 m from the start.
std::optional<RaycastHit> PhysicsWorld::sphereCast(Vec3 from, Vec3 to, float radius,
                                                   const RaycastOptions& options) const {
  if (!detail::finite(from) || !detail::finite(to) || !std::isfinite(radius) || radius <= 0.0f) {
    log::error("physics: a sphere cast needs finite end points and a positive radius");
    return std::nullopt;
  }
  const float length = distance(from, to);
  if (length <= 0.0f) return std::nullopt;
  const btCollisionObject* skip = options.ignore != nullptr ? options.ignore->state_->object.get() : nullptr;
  ClosestSweepIgnoring callback(toBt(from), toBt(to), skip);
  callback.m_collisionFilterGroup = -1;
  callback.m_collisionFilterMask = solidMask(options);
  const btSphereShape sphere(radius);
  btTransform start, end;
  // A default btTransform is uninitialised, and setIdentity also zeroes the origin, so it has to
  // come before setOrigin.
  start.setIdentity();
  end.setIdentity();
  start.setOrigin(toBt(from));
  end.setOrigin(toBt(to));
  state_->world.convexSweepTest(&sphere, start, end, callback);
  if (!callback.hasHit()) return std::nullopt;
  Vec3 normal = normalize(fromBt(callback.m_hitNormalWorld));
  if (dot(normal, to - from) > 0.0f) normal = -normal;
  const detail::BodyState* body = detail::stateOf(callback.m_hitCollisionObject);
  return RaycastHit{fromBt(callback.m_hitPointWorld), normal, callback.m_closestHitFraction * length,
                    body ? body->userId : 0, body ? body->surface : SurfaceMaterial{}};
}

bool PhysicsWorld::overlapsSphere(Vec3 centre, float radius, const RaycastOptions& options) const {
  if (!detail::finite(centre) || !std::isfinite(radius) || radius <= 0.0f) {
    log::error("physics: an overlap test needs a finite centre and a positive radius");
    return false;
  }
  btSphereShape sphere(radius);
  // The probe is never added to the world; contactTest takes its shape and transform directly, and
  // filtering rests on the callback's group and mask.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform at;
  at.setIdentity();
  at.setOrigin(toBt(centre));
  probe.setWorldTransform(at);
  AnyOverlap callback(options.ignore != nullptr ? options.ignore->state_->object.get() : nullptr);
  callback.m_collisionFilterGroup = -1;
  callback.m_collisionFilterMask = solidMask(options);
  state_->world.contactTest(&probe, callback);
  return callback.found;
}

std::vector<BodyContact> PhysicsWorld::contacts(const PhysicsBody& body) const {
  std::vector<BodyContact> out;
  const btCollisionObject* self = body.state_->object.get();
  // A body that is disabled or belongs to another world has no contacts here, so the list is
  // empty.
  if (!body.state_->inWorld || body.state_->world.lock() != state_) return out;
  btDispatcher& dispatcher = state_->dispatcher;
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    // The body can be on either side of a manifold; this flag picks the other side, the sign of
    // the normal and which contact position to report.
    const bool first = manifold->getBody0() == self;
    if (!first && manifold->getBody1() != self) continue;
    const detail::BodyState* other = detail::stateOf(first ? manifold->getBody1() : manifold->getBody0());
    if (other == nullptr || other->kind == detail::BodyKind::Trigger) continue;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& p = manifold->getContactPoint(i);
      // Manifolds also keep points that are still slightly apart; skipping them keeps depth from
      // going negative.
      if (p.getDistance() > 0.0f) continue;
      // Bullet's normal points from body 1 towards body 0.
      const Vec3 normal = fromBt(p.m_normalWorldOnB) * (first ? 1.0f : -1.0f);
      // The point lies on this body's own surface, and a distance of -0.02 becomes a depth of
      // 0.02. Each point is its own entry, so a box resting on a floor can list the same otherId
      // several times.
      out.push_back({fromBt(first ? p.getPositionWorldOnA() : p.getPositionWorldOnB()), normal, -p.getDistance(),
                     other->userId, other->surface});
    }
  }
  return out;
}

StepHook PhysicsWorld::addStepHook(std::function<void(PhysicsWorld&, float)> fn) {
  // Calling an empty std::function throws, so it is never registered and the caller gets a default
  // StepHook.
  if (!fn) return {};
  return StepHook(state_, state_->addStepHook(std::move(fn)));
}

// Counts the bodies now inserted in the Bullet world, so disabled ones are left out.
int PhysicsWorld::bodyCount() const { return state_->bodies; }

}  // namespace engine
