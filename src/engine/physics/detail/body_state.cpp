/*
 * Holds the rules that keep a body's Bullet object in line with its own settings. It picks the
 * collision filter, converts between origin poses and centre-of-mass transforms, and switches a
 * body between dynamic and kinematic. The filter and the activation state both depend on the
 * kinematic flag, so both need renewing when it changes.
 */
#include "engine/physics/detail/body_state.h"

#include "engine/physics/detail/bullet_convert.h"

namespace engine::detail {

GroupMask BodyState::filter() const {
  switch (kind) {
    case BodyKind::Dynamic:
      return kinematic ? kKinematicFilter : kDynamicFilter;
    case BodyKind::Trigger:
      return kTriggerFilter;
    case BodyKind::Static:
    case BodyKind::Mesh:
      break;
  }
  return kStaticFilter;
}

// The offset turns with the body. With no rotation, a pose at (2, 0, 0) and a centre of mass at
// (0, 0.5, 0) give (2, 0.5, 0); originPose subtracts the same offset again.
btTransform centreOfMassTransform(const PhysicsPose& pose, Vec3 centreOfMass) {
  const Quat rotation = pose.rotation.normalized();
  return btTransform(toBt(rotation), toBt(pose.position + rotation * centreOfMass));
}

PhysicsPose originPose(const btTransform& t, Vec3 centreOfMass) {
  const Quat rotation = fromBt(t.getRotation());
  return {fromBt(t.getOrigin()) - rotation * centreOfMass, rotation};
}

void applyKinematic(BodyState& body, const btVector3& gravity) {
  btRigidBody* rb = body.rigid();
  if (rb == nullptr || body.kind != BodyKind::Dynamic) return;
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  rb->clearForces();
  if (body.kinematic) {
    // Zero mass so contacts cannot push it; setMassProps marks zero mass static, which a
    // kinematic body is not.
    rb->setMassProps(0, btVector3(0, 0, 0));
    rb->setCollisionFlags((rb->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                          btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia(0, 0, 0);
    body.shape->calculateLocalInertia(body.mass, inertia);
    rb->setCollisionFlags(rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rb->setMassProps(body.mass, inertia);
    rb->updateInertiaTensor();
    // Bullet stores gravity as a force scaled by mass, so this must follow setMassProps.
    rb->setGravity(gravity);
  }
}

void refreshActivation(BodyState& body) {
  const bool alwaysAwake = body.kind == BodyKind::Trigger || body.kinematic || !body.sleepingAllowed;
  if (body.kind == BodyKind::Static || body.kind == BodyKind::Mesh) return;
  // The plain setter cannot leave DISABLE_DEACTIVATION, so the state is forced.
  body.object->forceActivationState(alwaysAwake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.object->activate(true);
}

}  // namespace engine::detail
