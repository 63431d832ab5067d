#pragma once
// A body in a PhysicsWorld: dynamic, kinematic, static, a static triangle mesh or a trigger volume.
//
// Lifetime: the body leaves its world when it is destroyed. It should not outlive its world; if it
// does, it only holds its own data from then on: every call still works on that data, nothing
// reaches the gone world, and destroying it is safe.
//
// Velocity, forces, mass, kinematic flag and locks act on dynamic bodies only; on static bodies,
// meshes and triggers they read zero (or false) and writes do nothing. Directions are world space.
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

class btRigidBody;

namespace engine {

namespace detail {
struct BodyState;
}

class PhysicsBody {
 public:
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  // The scene object this body belongs to; trigger events and ray hits carry it.
  std::uint64_t userId() const;
  void setUserId(std::uint64_t id);

  bool isTrigger() const;
  bool isDynamic() const;  // has mass (kinematic or not); false for statics, meshes, triggers

  PhysicsPose pose() const;
  Vec3 position() const;
  Quat rotation() const;
  // Teleports the body; its velocity is kept.
  void setPose(const PhysicsPose& pose);
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);

  Vec3 linearVelocity() const;  // metres per second
  void setLinearVelocity(Vec3 velocity);
  Vec3 angularVelocityDeg() const;  // degrees per second about each world axis
  void setAngularVelocityDeg(Vec3 degreesPerSecond);

  // A kinematic body ignores gravity, forces and contacts and moves only by setPose. Switching
  // either way clears its velocity.
  bool isKinematic() const;
  void setKinematic(bool kinematic);

  // Locks freeze movement of the centre of mass along (or rotation about) world axes; locking an
  // axis also clears the velocity along it.
  AxisLock linearLock() const;
  void setLinearLock(AxisLock lock);
  AxisLock angularLock() const;
  void setAngularLock(AxisLock lock);

  // Force in newtons, acting over the next step only (then cleared); torque in newton metres.
  void addForce(Vec3 force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint);
  void addTorque(Vec3 torque);

  float mass() const;  // 0 for static bodies, meshes and triggers
  // A new mass for a dynamic body (> 0); other values are rejected with an error.
  void setMass(float mass);
  Vec3 centreOfMass() const;  // in the body's frame

  // Sleeping saves work for resting bodies; a driven vehicle must never fall asleep.
  void setSleepingAllowed(bool allowed);
  // Swept collision for fast movers, so they do not pass through thin colliders in one step.
  void setContinuousCollision(bool enabled);
  void setFriction(float friction);
  // What the body's surface does to wheels and sliding bodies (see SurfaceMaterial); negative or
  // non-finite values are rejected with an error.
  const SurfaceMaterial& surface() const;
  void setSurface(const SurfaceMaterial& surface);

  // A disabled body stays out of the world (no contacts, rays or triggers) until enabled again;
  // a hidden scene object disables its colliders this way.
  bool enabled() const;
  void setEnabled(bool enabled);

 private:
  friend class PhysicsWorld;
  friend btRigidBody* nativeRigidBody(PhysicsBody& body);
  explicit PhysicsBody(std::unique_ptr<detail::BodyState> state);

  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
