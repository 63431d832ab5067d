#pragma once
// Wheel rays for Bullet's raycast vehicle, cast through our PhysicsWorld so they skip the car's
// own chassis and trigger volumes.
#include <array>

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "engine/physics/physics_world.h"

namespace platform::detail {

class WheelRaycaster : public btVehicleRaycaster {
 public:
  explicit WheelRaycaster(const engine::PhysicsBody& chassis) : chassis_(chassis) {}

  // The world to cast in; set only while the car steps, so no world outlives its use here.
  void setWorld(const engine::PhysicsWorld* world) { world_ = world; }

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  // The vehicle casts its wheels in order, once each: the surface each wheel's ray found (a
  // plain one where it found nothing) is kept by that order from the last beginCasts on.
  void beginCasts() { nextWheel_ = 0; }
  const engine::SurfaceMaterial& surface(int wheel) const { return surfaces_[static_cast<std::size_t>(wheel)]; }

 private:
  static constexpr int kWheels = 4;
  std::array<engine::SurfaceMaterial, kWheels> surfaces_{};
  int nextWheel_ = 0;
  const engine::PhysicsBody& chassis_;
  const engine::PhysicsWorld* world_ = nullptr;
};

}  // namespace platform::detail
