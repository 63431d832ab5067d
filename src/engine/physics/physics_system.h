#pragma once
// Runs the physics world inside the frame loop: each fixed step pushes moved colliders into
// the world, steps it, writes dynamic bodies back to their transforms and delivers trigger
// contacts to both objects' components.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/system.h"

namespace engine {

class Collider;
class PhysicsWorld;
class SceneObject;

class PhysicsSystem final : public System {
 public:
  // Creates the world and registers it as a World service.
  static PhysicsSystem& install(World& world);

  explicit PhysicsSystem(std::shared_ptr<PhysicsWorld> physics) : physics_(std::move(physics)) {}
  PhysicsWorld& physics() { return *physics_; }

  void fixedStep(World& world, float dt) override;

  // Colliders register the objects their bodies belong to, so contacts find them by id; moving
  // ones (dynamic or movable) are also synced every step.
  void registerCollider(Collider& collider, bool moving);

 private:
  std::shared_ptr<PhysicsWorld> physics_;
  static constexpr std::size_t kMinPruneAt = 256;
  std::unordered_map<std::uint64_t, Handle<SceneObject>> objects_;  // by scene object id
  std::size_t pruneAt_ = kMinPruneAt;
  std::vector<Handle<Collider>> moving_;
};

}  // namespace engine
