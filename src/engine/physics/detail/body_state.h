#pragma once
// What a PhysicsBody owns: its Bullet object, its shapes (and mesh data) and our own settings.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/collision_groups.h"
#include "engine/physics/physics_types.h"

namespace engine::detail {

struct WorldState;

enum class BodyKind { Dynamic, Static, Mesh, Trigger };

struct BodyState {
  std::weak_ptr<WorldState> world;
  std::uint64_t serial = 0;
  std::uint64_t userId = 0;
  BodyKind kind = BodyKind::Dynamic;
  float mass = 0;
  Vec3 centreOfMass;
  bool kinematic = false;
  bool enabled = true;
  bool inWorld = false;
  bool sleepingAllowed = true;
  AxisLock linearLock;
  AxisLock angularLock;
  SurfaceMaterial surface;

  // Declared in dependency order: the object goes first, then the shapes, then the mesh data.
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btTriangleInfoMap> meshEdges;
  std::unique_ptr<btCollisionShape> shape;  // origin at the centre of mass
  std::unique_ptr<btCollisionObject> object;

  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
  // Rigid body that forces and velocities act on: dynamic and not kinematic.
  btRigidBody* moving() const { return kind == BodyKind::Dynamic && !kinematic ? rigid() : nullptr; }
  GroupMask filter() const;
};

inline BodyState* stateOf(const btCollisionObject* object) {
  return object ? static_cast<BodyState*>(object->getUserPointer()) : nullptr;
}

// Bullet places a body at its centre of mass; our poses name the body's origin.
btTransform centreOfMassTransform(const PhysicsPose& pose, Vec3 centreOfMass);
PhysicsPose originPose(const btTransform& centreOfMassTransform, Vec3 centreOfMass);

// Brings the Bullet flags and mass in line with body.kinematic and clears the velocity; a body in
// a world must be reinserted afterwards so the world files it anew.
void applyKinematic(BodyState& body, const btVector3& gravity);
// Awake for good (kinematic bodies, triggers, no-sleep bodies) or free to fall asleep.
void refreshActivation(BodyState& body);

}  // namespace engine::detail
