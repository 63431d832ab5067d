#pragma once
// A car on a long straight road, stepped at the game's fixed rate, with the readings tests use.
#include <cmath>
#include <functional>
#include <memory>

#include "engine/physics/physics_world.h"
#include "platform/vehicle/vehicle_dynamics.h"
#include "test_track.h"

namespace vehicle_test {

inline constexpr std::uint64_t kCarId = 42;
inline constexpr float kDt = engine::PhysicsWorld::kFixedStep;
inline constexpr int kStepsPerSecond = 120;

struct CarOnRoad {
  explicit CarOnRoad(int pieces = 45, float halfWidth = 15.0f) : road(world, pieces, 100.0f, halfWidth) {}

  // Full throttle (or the given input) for a while; check(t) runs after every step.
  void drive(
      float seconds, platform::VehicleInput in = {1, 0, 0, 0}, const std::function<void()>& check = [] {}) {
    const int steps = static_cast<int>(std::lround(seconds * kStepsPerSecond));
    for (int i = 0; i < steps; ++i) {
      car->setInput(in.gas, in.brake, in.steer, in.handbrake);
      world.step(kDt);
      check();
    }
  }

  engine::Vec3 position() const { return car->chassis().position(); }
  float upright() const { return (car->chassis().rotation() * engine::Vec3::up()).y; }
  // Heading about the vertical, degrees, positive to the right of +Z.
  float headingDeg() const {
    const engine::Vec3 f = car->chassis().rotation() * engine::Vec3::forward();
    return std::atan2(f.x, f.z) * engine::kRadToDeg;
  }
  // Angle between where the car points and where it goes, degrees.
  float slipDeg() const {
    const engine::Vec3 v = car->chassis().linearVelocity();
    const engine::Vec3 right = car->chassis().rotation() * engine::Vec3::right();
    const engine::Vec3 forward = car->chassis().rotation() * engine::Vec3::forward();
    return std::atan2(std::fabs(engine::dot(v, right)), std::fabs(engine::dot(v, forward))) * engine::kRadToDeg;
  }

  engine::PhysicsWorld world;
  Road road;
  std::unique_ptr<platform::VehicleDynamics> car =
      platform::VehicleDynamics::create(world, platform::VehicleDescription{}, at({0, 0.9f, 0}), kCarId);
};

}  // namespace vehicle_test
