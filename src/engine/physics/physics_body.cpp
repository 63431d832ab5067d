/*
 * Carries calls on one body over to its Bullet object, converting vectors and degrees on the way
 * in and out. Velocity and force calls go through state_->moving() and do nothing when it gives
 * null. Mass and locks test for BodyKind::Dynamic instead, so they can also be set while the body
 * is kinematic. The world is locked afresh in each call that needs it, and those calls must still
 * work on the body's own data when the lock fails.
 */
#include "engine/physics/physics_body.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/native_handle.h"

namespace engine {

using detail::BodyKind;
using detail::fromBt;
using detail::toBt;

namespace {

// Bullet multiplies forces and impulses by this factor, so a lock on y alone gives (1, 0, 1).
btVector3 factorOf(AxisLock lock) { return {lock.x ? 0.0f : 1.0f, lock.y ? 0.0f : 1.0f, lock.z ? 0.0f : 1.0f}; }

Vec3 masked(Vec3 v, AxisLock lock) { return {lock.x ? 0.0f : v.x, lock.y ? 0.0f : v.y, lock.z ? 0.0f : v.z}; }

// True means the caller must stop. Callers test for a null body first, so a bad value sent to a
// static body logs nothing.
bool rejectNonFinite(Vec3 v, std::string_view what) {
  if (detail::finite(v)) return false;
  log::error(fmt::format("physics: {} must be finite numbers", what));
  return true;
}

}  // namespace

PhysicsBody::PhysicsBody(std::unique_ptr<detail::BodyState> state) : state_(std::move(state)) {}

// The object has to leave the Bullet world before state_ frees it, or that world would keep a
// dangling pointer. A disabled body was already detached, so detach must accept a body that is
// out.
PhysicsBody::~PhysicsBody() {
  if (const auto world = state_->world.lock()) world->detach(*state_);
}

std::uint64_t PhysicsBody::userId() const { return state_->userId; }
void PhysicsBody::setUserId(std::uint64_t id) { state_->userId = id; }

bool PhysicsBody::isTrigger() const { return state_->kind == BodyKind::Trigger; }
bool PhysicsBody::isDynamic() const { return state_->kind == BodyKind::Dynamic; }

// Bullet's transform sits at the centre of mass, not at the body's origin. Unrotated, with
// centreOfMass (0, -0.5, 0), a Bullet height of 2 means an origin height of 2.5.
PhysicsPose PhysicsBody::pose() const {
  return detail::originPose(state_->object->getWorldTransform(), state_->centreOfMass);
}
Vec3 PhysicsBody::position() const { return pose().position; }
Quat PhysicsBody::rotation() const { return pose().rotation; }

void PhysicsBody::setPose(const PhysicsPose& pose) {
  if (rejectNonFinite(pose.position, "body position")) return;
  const Quat q = pose.rotation;
  // A NaN or infinite component makes the sum non-finite, so one test covers four. The second test
  // refuses lengths below 1e-6, which have no usable direction.
  if (!std::isfinite(q.x + q.y + q.z + q.w) || q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w < 1e-12f) {
    log::error("physics: body rotation must be a finite, non-zero quaternion");
    return;
  }
  const btTransform t = detail::centreOfMassTransform(pose, state_->centreOfMass);
  btCollisionObject& object = *state_->object;
  object.setWorldTransform(t);
  // Both transforms jump together, because Bullet derives a kinematic body's velocity from the
  // difference between them.
  object.setInterpolationWorldTransform(t);
  object.activate(true);
  // Ray casts made before the next step search by bounding box, so the box must move now. Outside
  // the world there is no box to update.
  if (const auto world = state_->world.lock(); world && state_->inWorld) world->world.updateSingleAabb(&object);
}

void PhysicsBody::setPosition(Vec3 position) { setPose({position, rotation()}); }
void PhysicsBody::setRotation(Quat rotation) { setPose({position(), rotation}); }

Vec3 PhysicsBody::linearVelocity() const {
  const btRigidBody* rb = state_->moving();
  return rb ? fromBt(rb->getLinearVelocity()) : Vec3{};
}

void PhysicsBody::setLinearVelocity(Vec3 velocity) {
  btRigidBody* rb = state_->moving();
  if (rb == nullptr || rejectNonFinite(velocity, "linear velocity")) return;
  // The lock factor does not act on a velocity set directly, so locked axes are zeroed here: (3,
  // 4, 0) with y locked becomes (3, 0, 0).
  rb->setLinearVelocity(toBt(masked(velocity, state_->linearLock)));
  rb->activate(true);
}

Vec3 PhysicsBody::angularVelocityDeg() const {
  const btRigidBody* rb = state_->moving();
  return rb ? fromBt(rb->getAngularVelocity()) * kRadToDeg : Vec3{};
}

void PhysicsBody::setAngularVelocityDeg(Vec3 degreesPerSecond) {
  btRigidBody* rb = state_->moving();
  if (rb == nullptr || rejectNonFinite(degreesPerSecond, "angular velocity")) return;
  rb->setAngularVelocity(toBt(masked(degreesPerSecond, state_->angularLock) * kDegToRad));
  rb->activate(true);
}

bool PhysicsBody::isKinematic() const { return state_->kinematic; }

void PhysicsBody::setKinematic(bool kinematic) {
  if (state_->kind != BodyKind::Dynamic || state_->kinematic == kinematic) return;
  const auto world = state_->world.lock();
  const btVector3 gravity = world ? world->world.getGravity() : btVector3(0, -9.81f, 0);
  // applyKinematic receives just the state and gravity, so the flag must already hold the new
  // value.
  state_->kinematic = kinematic;
  detail::applyKinematic(*state_, gravity);
  if (world) world->reinsert(*state_);
  detail::refreshActivation(*state_);
}

AxisLock PhysicsBody::linearLock() const { return state_->linearLock; }

void PhysicsBody::setLinearLock(AxisLock lock) {
  btRigidBody* rb = state_->kind == BodyKind::Dynamic ? state_->rigid() : nullptr;
  if (rb == nullptr) return;
  state_->linearLock = lock;
  rb->setLinearFactor(factorOf(lock));
  // The factor stops later pushes but leaves the present velocity alone, which would keep the body
  // drifting along the locked axis.
  rb->setLinearVelocity(toBt(masked(fromBt(rb->getLinearVelocity()), lock)));
}

AxisLock PhysicsBody::angularLock() const { return state_->angularLock; }

void PhysicsBody::setAngularLock(AxisLock lock) {
  btRigidBody* rb = state_->kind == BodyKind::Dynamic ? state_->rigid() : nullptr;
  if (rb == nullptr) return;
  state_->angularLock = lock;
  rb->setAngularFactor(factorOf(lock));
  rb->setAngularVelocity(toBt(masked(fromBt(rb->getAngularVelocity()), lock)));
}

void PhysicsBody::addForce(Vec3 force) {
  btRigidBody* rb = state_->moving();
  if (rb == nullptr || rejectNonFinite(force, "force")) return;
  rb->applyCentralForce(toBt(force));
  rb->activate(true);
}

void PhysicsBody::addForceAtPosition(Vec3 force, Vec3 worldPoint) {
  btRigidBody* rb = state_->moving();
  if (rb == nullptr || rejectNonFinite(force, "force") || rejectNonFinite(worldPoint, "force position")) return;
  // Bullet wants the lever arm from the centre of mass, in world axes. With the centre at (0, 1,
  // 0), a force (10, 0, 0) at (0, 1, 2) has the arm (0, 0, 2) and adds the torque (0, 20, 0).
  rb->applyForce(toBt(force), toBt(worldPoint) - rb->getCenterOfMassPosition());
  rb->activate(true);
}

void PhysicsBody::addTorque(Vec3 torque) {
  btRigidBody* rb = state_->moving();
  if (rb == nullptr || rejectNonFinite(torque, "torque")) return;
  rb->applyTorque(toBt(torque));
  rb->activate(true);
}

float PhysicsBody::mass() const { return state_->kind == BodyKind::Dynamic ? state_->mass : 0.0f; }

void PhysicsBody::setMass(float mass) {
  if (state_->kind != BodyKind::Dynamic) {
    log::error("physics: only a dynamic body's mass can change");
    return;
  }
  if (!std::isfinite(mass) || mass <= 0.0f) {
    log::error(fmt::format("physics: body mass must be positive, got {}", mass));
    return;
  }
  state_->mass = mass;
  // While kinematic, the mass is just remembered; passing it to Bullet now would give an immovable
  // body a finite inverse mass.
  if (state_->kinematic) return;
  btVector3 inertia(0, 0, 0);
  state_->shape->calculateLocalInertia(mass, inertia);
  btRigidBody* rb = state_->rigid();
  rb->setMassProps(mass, inertia);
  rb->updateInertiaTensor();
  rb->activate(true);
}

Vec3 PhysicsBody::centreOfMass() const { return state_->centreOfMass; }

void PhysicsBody::setSleepingAllowed(bool allowed) {
  state_->sleepingAllowed = allowed;
  detail::refreshActivation(*state_);
}

void PhysicsBody::setContinuousCollision(bool enabled) {
  btCollisionObject& object = *state_->object;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  // Half extents come from the unrotated bounds. Bounds of 2 x 1 x 4 m give 0.5 as the smallest,
  // so a threshold of 0.25 m and a sphere radius of 0.2 m. A threshold of 0 turns the sweep off.
  const float smallest = std::min({half.x(), half.y(), half.z()});
  // Sweep a sphere well inside the shape, and only when a step moves more than half of it.
  object.setCcdMotionThreshold(enabled ? 0.5f * smallest : 0.0f);
  object.setCcdSweptSphereRadius(enabled ? 0.4f * smallest : 0.0f);
}

void PhysicsBody::setFriction(float friction) {
  if (!std::isfinite(friction) || friction < 0.0f) {
    log::error(fmt::format("physics: friction must be 0 or more, got {}", friction));
    return;
  }
  state_->object->setFriction(friction);
}

bool PhysicsBody::enabled() const { return state_->enabled; }

void PhysicsBody::setEnabled(bool enabled) {
  // Returning on an unchanged value keeps attach and detach paired, so an enabled body is not
  // added twice.
  if (state_->enabled == enabled) return;
  state_->enabled = enabled;
  const auto world = state_->world.lock();
  if (!world) return;
  if (enabled) {
    world->attach(*state_);
    detail::refreshActivation(*state_);
  } else {
    world->detach(*state_);
  }
}

// A body that is kinematic at the moment is returned too, since its kind stays Dynamic. The
// pointer is borrowed and ends with the body.
btRigidBody* nativeRigidBody(PhysicsBody& body) {
  return body.state_->kind == BodyKind::Dynamic ? body.state_->rigid() : nullptr;
}

const SurfaceMaterial& PhysicsBody::surface() const { return state_->surface; }

void PhysicsBody::setSurface(const SurfaceMaterial& surface) {
  const auto ok = [](float v) { return std::isfinite(v) && v >= 0.0f; };
  // One bad value rejects the whole set, so the stored surface never mixes old and new numbers.
  if (!ok(surface.grip) || !ok(surface.rollingDrag) || !ok(surface.slideFriction)) {
    log::error(fmt::format("physics: surface values must be 0 or more, got grip {}, rolling drag {}, slide friction {}",
                           surface.grip, surface.rollingDrag, surface.slideFriction));
    return;
  }
  state_->surface = surface;
}

}  // namespace engine
