#pragma once
// The figures a player feels, measured in the real car physics: each car's own build (from its
// design and its catalogue tune) on a long flat road at the game's fixed step, full throttle from a standstill.
#include <memory>

#include "engine/physics/physics_world.h"
#include "platform/vehicle/test_track.h"
#include "platform/vehicle/vehicle_dynamics.h"
#include "scenes/cars/car_design.h"
#include "scenes/cars/car_physics.h"

namespace car_figures {

struct Figures {
  float topSpeedKmh = 0;  // the highest speed held over the last second of a long run
  float zeroTo100s = 0;   // seconds from a standstill to 100 km/h; 0 if never reached
};

inline Figures measure(const scenes::CarRig& rig, float maxSpeedKmh, float torque) {
  constexpr float kDt = engine::PhysicsWorld::kFixedStep;
  constexpr int kSteps = 30 * 120;  // 30 s: every car is at its top speed well before then
  constexpr int kLastSecond = 120;
  engine::PhysicsWorld world;
  const vehicle_test::Road road(world, 40, 100.0f, 15.0f);
  auto car = platform::VehicleDynamics::create(world, rig.description, vehicle_test::at({0, rig.restingHeight + 0.05f, 0}), 7);
  car->setMaxSpeedKmh(maxSpeedKmh);
  car->setMaxEngineTorque(torque);
  // Settle on the springs first, as a car does on the start line.
  for (int i = 0; i < 120; ++i) {
    car->setInput(0, 1, 0, 0);
    world.step(kDt);
  }
  Figures f;
  float held = 0;
  for (int i = 0; i < kSteps; ++i) {
    car->setInput(1, 0, 0, 0);
    world.step(kDt);
    const float kmh = car->currentSpeedKmh();
    if (f.zeroTo100s == 0 && kmh >= 100) f.zeroTo100s = static_cast<float>(i + 1) * kDt;
    if (i >= kSteps - kLastSecond) held = std::max(held, kmh);
  }
  f.topSpeedKmh = held;
  return f;
}

}  // namespace car_figures
