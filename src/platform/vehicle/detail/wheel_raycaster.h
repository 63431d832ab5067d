#pragma once
// Wheel rays for Bullet's raycast vehicle, cast through our PhysicsWorld so they skip the car's
// own chassis and trigger volumes.
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "engine/physics/physics_world.h"

namespace platform::detail {

class WheelRaycaster : public btVehicleRaycaster {
 public:
  explicit WheelRaycaster(const engine::PhysicsBody& chassis) : chassis_(chassis) {}

  // The world to cast in; set only while the car steps, so no world outlives its use here.
  void setWorld(const engine::PhysicsWorld* world) { world_ = world; }

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  const engine::PhysicsBody& chassis_;
  const engine::PhysicsWorld* world_ = nullptr;
};

}  // namespace platform::detail
