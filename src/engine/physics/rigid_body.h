#pragma once
// A dynamic body: the object's transform follows the physics. The body's shape is a box
// (size/center, or the object's BoxCollider when it has one). A vehicle controller is a rigid
// body whose body is the vehicle's chassis.
#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class RigidBody : public Collider {
 public:
  float mass = 1;
  Vec3 center{};
  Vec3 size{1, 1, 1};

  bool isKinematic() const;
  void setKinematic(bool kinematic);
  AxisLock linearLock() const;
  void setLinearLock(AxisLock lock);
  AxisLock angularLock() const;
  void setAngularLock(AxisLock lock);
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocityDeg() const;
  void setAngularVelocityDeg(Vec3 v);
  void addForce(Vec3 worldForce);   // newtons, over the next step
  void addTorque(Vec3 worldTorque);
  // Moves body and transform together (a teleport that keeps velocity).
  void moveTo(Vec3 position, Quat rotation);
  // How many times moveTo has placed the body: lets a watcher tell a teleport from motion.
  int placements() const { return placements_; }

 protected:
  std::unique_ptr<PhysicsBody> createBody(PhysicsWorld& world, const PhysicsPose& pose) override;

 private:
  bool kinematicWanted_ = false;  // remembered while there is no body yet
  int placements_ = 0;
};

}  // namespace engine
