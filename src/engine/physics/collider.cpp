/*
 * Gives a scene object its physics body and ties that body to the component's life. Awake builds
 * the body at the transform's pose and registers the collider with the PhysicsSystem; OnEnable and
 * OnDisable then switch the body on and off, and OnDestroy releases it. Box and mesh colliders
 * supply their own createBody, which buildBody calls. A collider may end up with no body, so the
 * later steps check body() for null first.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

PhysicsBody* Collider::body() const { return body_.get(); }

bool Collider::buildBody(PhysicsWorld& world, const PhysicsPose& pose) {
  body_ = createBody(world, pose);
  return body_ != nullptr;
}

void Collider::releaseBody() { body_.reset(); }

PhysicsPose Collider::currentPose() const { return {transform().position(), transform().rotation()}; }

void Collider::syncPose() {
  if (PhysicsBody* b = body()) b->setPose(currentPose());
}

void Collider::Awake() {
  // A rigid body on the same object takes the colliders' shape; they make no body of their own.
  if (dynamic_cast<RigidBody*>(this) == nullptr && gameObject().getComponent<RigidBody>() != nullptr) return;
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  PhysicsSystem* system = world().system<PhysicsSystem>();
  if (physics == nullptr || system == nullptr) return;
  // A collider that cannot have a body, such as a mesh collider with no mesh set, stops here and
  // is never registered.
  if (!buildBody(*physics, currentPose())) return;
  PhysicsBody* b = body();
  b->setUserId(gameObject().id());
  if (!b->isTrigger()) b->setSurface(surface);
  const bool dynamic = b->isDynamic();
  system->registerCollider(*this, dynamic || movable);
}

void Collider::OnEnable() {
  if (PhysicsBody* b = body()) {
    // The transform may have changed while the object was hidden, so the pose is copied before the
    // body is enabled.
    syncPose();
    b->setEnabled(true);
  }
}

void Collider::OnDisable() {
  // Hidden objects leave the world; a disabled component alone keeps its body (a vehicle's
  // controller can be switched off and the vehicle still rolls).
  PhysicsBody* b = body();
  if (b != nullptr && !gameObject().activeInHierarchy()) b->setEnabled(false);
}

void Collider::OnDestroy() { releaseBody(); }

std::unique_ptr<PhysicsBody> BoxCollider::createBody(PhysicsWorld& world, const PhysicsPose& pose) {
  const Vec3 s = scale(size, transform().lossyScale()) * 0.5f;
  // A mirrored transform would give negative half extents: size 2 at scale -3 makes -3, which
  // becomes 3 here.
  const Vec3 half{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  PhysicsPose p = pose;
  p.position = transform().transformPoint(center);
  if (isTrigger) return world.createTrigger(half, p);
  return world.createBox(half, 0, p);
}

std::unique_ptr<PhysicsBody> MeshCollider::createBody(PhysicsWorld& world, const PhysicsPose& pose) {
  if (!mesh) return nullptr;
  const Vec3 s = transform().lossyScale();
  if (s == Vec3::one()) return world.createStaticMesh(*mesh, pose);
  // The mesh is shared and const, so a copy is scaled. A pose holds no scale, which is why it must
  // go into the vertices.
  TriangleMesh scaled = *mesh;
  for (Vec3& v : scaled.vertices) v = engine::scale(v, s);
  return world.createStaticMesh(scaled, pose);
}

}  // namespace engine
