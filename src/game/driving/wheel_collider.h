#pragma once
// One wheel of a car's vehicle controller, as the air control reads it: it exists while the car
// does, and is grounded while the controller reports ground contact for it.
#include "engine/core/handle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

struct WheelCollider {
  engine::Handle<platform::VehicleController> controller;
  platform::Wheel wheel = platform::Wheel::FL;

  bool exists() const { return static_cast<bool>(controller); }
  bool isGrounded() const {
    const platform::VehicleController* c = controller.get();
    return c != nullptr && c->wheelGrounded(wheel);
  }
};

}  // namespace game
