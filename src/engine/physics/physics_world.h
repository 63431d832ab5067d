#pragma once
// The physics world: gravity, bodies, trigger volumes and ray queries over Bullet.
//
// step(dt) runs exactly one step of dt seconds; the frame loop calls it once per 1/120 s of game
// time. When something moves fast (a body above about 150 km/h) the step is cut into up to eight
// equal substeps so that nothing moves more than 35 cm in one; forces added before the step act
// over all of it, step hooks run before every substep.
//
// After a step, triggerEvents() lists the trigger contacts that began or ended in it: each
// (trigger, body) pair reports Enter once when it starts touching and Exit once when it stops. A
// body or trigger that is destroyed or disabled while touching reports its Exit with the next
// step, so every Enter is matched by exactly one Exit. Contacts are checked after every substep;
// a volume thinner than one substep's travel can be crossed unseen.
//
// Same calls in the same order give bit-identical results (no clock, no randomness).
// Bad arguments are logged as errors: creation then returns null and setters leave things as they
// were.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/step_hook.h"

namespace engine {

namespace detail {
struct WorldState;
}

struct RaycastOptions {
  const PhysicsBody* ignore = nullptr;  // e.g. the body that casts the ray
  bool hitTriggers = false;
};

class PhysicsWorld {
 public:
  static constexpr float kFixedStep = 1.0f / 120.0f;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity() const;
  void setGravity(Vec3 gravity);

  void step(float dt);
  const std::vector<TriggerEvent>& triggerEvents() const;
  std::uint64_t stepCount() const;

  std::unique_ptr<PhysicsBody> createBody(const BodySettings& settings);
  std::unique_ptr<PhysicsBody> createBox(Vec3 halfExtents, float mass, const PhysicsPose& pose,
                                         std::uint64_t userId = 0);
  std::unique_ptr<PhysicsBody> createSphere(float radius, float mass, const PhysicsPose& pose,
                                            std::uint64_t userId = 0);
  std::unique_ptr<PhysicsBody> createCapsule(float radius, float height, float mass, const PhysicsPose& pose,
                                             std::uint64_t userId = 0);
  std::unique_ptr<PhysicsBody> createConvexHull(std::vector<Vec3> points, float mass, const PhysicsPose& pose,
                                                std::uint64_t userId = 0);
  // A static collider from track triangles (the data is copied). Triangles collide from both
  // sides; roads should still have some thickness so nothing fast ends up underneath.
  std::unique_ptr<PhysicsBody> createStaticMesh(const TriangleMesh& mesh, const PhysicsPose& pose,
                                                std::uint64_t userId = 0);
  // A box volume that reports contacts with dynamic and kinematic bodies and stops nothing.
  std::unique_ptr<PhysicsBody> createTrigger(Vec3 halfExtents, const PhysicsPose& pose, std::uint64_t userId = 0);

  // The closest hit along the segment, or nothing. Triggers are skipped unless asked for.
  std::optional<RaycastHit> raycast(Vec3 from, Vec3 to, const RaycastOptions& options = {}) const;

  // A sphere swept along the segment: its first hit, with `distance` how far its centre got.
  std::optional<RaycastHit> sphereCast(Vec3 from, Vec3 to, float radius, const RaycastOptions& options = {}) const;
  // Whether a sphere at that place overlaps anything solid (triggers only if asked for).
  bool overlapsSphere(Vec3 centre, float radius, const RaycastOptions& options = {}) const;

  // What touches the body now: every contact point the last (sub)step left between it and a
  // solid body (triggers never touch). Empty for a body of another world or out of the world.
  std::vector<BodyContact> contacts(const PhysicsBody& body) const;

  // Runs fn(world, dt) before every step (or substep, with its own dt), before bodies move, in
  // the order added; a vehicle applies its driving forces here.
  [[nodiscard]] StepHook addStepHook(std::function<void(PhysicsWorld&, float)> fn);

  int bodyCount() const;  // bodies and triggers currently in the world

 private:
  std::shared_ptr<detail::WorldState> state_;
};

}  // namespace engine
