#pragma once
// A physics shape on a scene object. Without a rigid body on the object it is a static collider
// (or, with isTrigger, a trigger volume); the body is made when the object is first shown,
// leaves the world while the object is hidden, and goes with the component.
//
// Colliders do not follow their transform unless `movable` is set (spinning obstacles, pickups
// carried by moving parts): a fixed step then copies the transform's pose into the body.
#include <memory>
#include <variant>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  bool isTrigger = false;
  bool movable = false;
  SurfaceMaterial surface;  // given to the body when it is made

  virtual PhysicsBody* body() const;
  // Copies the transform's pose into the body now (e.g. after moving a static collider).
  void syncPose();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Makes the body for this collider, or null when the collider cannot have one.
  virtual std::unique_ptr<PhysicsBody> createBody(PhysicsWorld& world, const PhysicsPose& pose) = 0;
  // Owners of a body made elsewhere (a vehicle's chassis) override these two with body().
  virtual bool buildBody(PhysicsWorld& world, const PhysicsPose& pose);
  virtual void releaseBody();
  PhysicsPose currentPose() const;

 private:
  friend class PhysicsSystem;
  std::unique_ptr<PhysicsBody> body_;
  bool registered_ = false;
};

// A box centred on `center` (object space) with full size `size`, scaled by the transform.
class BoxCollider : public Collider {
 public:
  Vec3 center{};
  Vec3 size{1, 1, 1};

 protected:
  std::unique_ptr<PhysicsBody> createBody(PhysicsWorld& world, const PhysicsPose& pose) override;
};

// Triangles in object space: roads, ramps, platforms. Always static.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const TriangleMesh> mesh;

 protected:
  std::unique_ptr<PhysicsBody> createBody(PhysicsWorld& world, const PhysicsPose& pose) override;
};

}  // namespace engine
