/*
 * Builds a box body from the object's scaled size and passes motion calls on to it. While there is
 * no body, getters return default values and the setters for velocity, locks, force and torque
 * drop their argument; only the kinematic wish is remembered, for createBody to apply. Mass and
 * box size are read when the body is created, so changing those fields later does not reach a
 * living body through this code.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/scene_object.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace engine {

std::unique_ptr<PhysicsBody> RigidBody::createBody(PhysicsWorld& world, const PhysicsPose& pose) {
  Vec3 half = scale(size, transform().lossyScale()) * 0.5f;
  Vec3 offset = center;
  if (const auto* box = gameObject().getComponent<BoxCollider>()) {
    half = scale(box->size, transform().lossyScale()) * 0.5f;
    offset = box->center;
  }
  BodySettings settings;
  // A mirrored object has a negative scale: size 2 at scale -3 gives a half extent of -3, which is
  // stored as 3.
  settings.shape = BoxShape{{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}};
  // Zero, negative and NaN masses all fail the comparison and become 1.
  settings.mass = mass > 0 ? mass : 1;
  settings.pose = pose;
  settings.shapeCentre = offset;
  settings.centreOfMass = offset;
  settings.kinematic = kinematicWanted_;
  return world.createBody(settings);
}

bool RigidBody::isKinematic() const { return body() ? body()->isKinematic() : kinematicWanted_; }

void RigidBody::setKinematic(bool kinematic) {
  kinematicWanted_ = kinematic;
  if (PhysicsBody* b = body()) {
    if (b->isKinematic() != kinematic) {
      // Done only on the change from dynamic to kinematic, and before the body switches.
      if (kinematic) syncPose();
      b->setKinematic(kinematic);
    }
  }
}

AxisLock RigidBody::linearLock() const { return body() ? body()->linearLock() : AxisLock{}; }
void RigidBody::setLinearLock(AxisLock lock) {
  if (PhysicsBody* b = body()) b->setLinearLock(lock);
}
AxisLock RigidBody::angularLock() const { return body() ? body()->angularLock() : AxisLock{}; }
void RigidBody::setAngularLock(AxisLock lock) {
  if (PhysicsBody* b = body()) b->setAngularLock(lock);
}
Vec3 RigidBody::velocity() const { return body() ? body()->linearVelocity() : Vec3{}; }
void RigidBody::setVelocity(Vec3 v) {
  if (PhysicsBody* b = body()) b->setLinearVelocity(v);
}
Vec3 RigidBody::angularVelocityDeg() const { return body() ? body()->angularVelocityDeg() : Vec3{}; }
void RigidBody::setAngularVelocityDeg(Vec3 v) {
  if (PhysicsBody* b = body()) b->setAngularVelocityDeg(v);
}
void RigidBody::addForce(Vec3 f) {
  if (PhysicsBody* b = body()) b->addForce(f);
}
void RigidBody::addTorque(Vec3 t) {
  if (PhysicsBody* b = body()) b->addTorque(t);
}

void RigidBody::moveTo(Vec3 position, Quat rotation) {
  // Counted even without a body, so a watcher comparing counts sees each call.
  ++placements_;
  transform().setPosition(position);
  transform().setRotation(rotation);
  if (PhysicsBody* b = body()) b->setPose({position, rotation});
}

}  // namespace engine
