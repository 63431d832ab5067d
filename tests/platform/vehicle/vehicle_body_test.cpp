/*
 * Drives a car through the physics body under it and checks how the two layers share the work:
 * locks, forces, teleports and kinematic moves go to chassis(), while speed, limits and input go
 * to the car itself. The pattern is to change something, step the world, then read the wheels,
 * since contact is only compared after a step. Further tests cover wheel poses, refused settings,
 * failed creation and a car that outlives its physics world. The first three tests use a
 * CarOnRoad; the last two build a bare world, as they need no road.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "car_fixture.h"
#include "engine/core/log.h"

namespace {

using engine::AxisLock;
using engine::Quat;
using engine::Vec3;
using platform::Wheel;
using vehicle_test::CarOnRoad;

TEST(VehicleBody, ChassisIsAnOrdinaryBodyForLocksForcesAndKinematic) {
  CarOnRoad t;
  EXPECT_EQ(t.car->chassis().userId(), vehicle_test::kCarId);
  t.car->chassis().setPosition({0, 6, 0});
  t.world.step(vehicle_test::kDt);
  EXPECT_EQ(t.car->groundedWheelCount(), 0);

  // Pinned in the air, as the air brake does: it hangs there (the lock holds the centre of mass;
  // the origin may swing round it by a hair), rotation free.
  t.car->chassis().setLinearLock(AxisLock::all());
  // The 30 km/h written here and the gas held on the next line must both be swallowed by the lock,
  // so the velocity below is compared with exactly zero.
  t.car->setCurrentSpeedKmh(30);
  t.drive(1);
  EXPECT_NEAR(t.position().y, 6.0f, 0.01f);
  EXPECT_NEAR(t.position().z, 0.0f, 0.01f);
  EXPECT_EQ(t.car->chassis().linearVelocity(), Vec3{});

  t.car->chassis().setLinearLock(AxisLock::none());
  t.drive(2, {});
  EXPECT_EQ(t.car->groundedWheelCount(), 4);

  // A push along the road moves it as F/m over one step.
  const float before = t.car->chassis().linearVelocity().z;
  // 24000 N on 1200 kg is 20 m/s2, so one step should add 20 * kDt. The car has settled on four
  // wheels without gas, so little else changes its speed.
  t.car->chassis().addForce({0, 0, 24000});
  t.world.step(vehicle_test::kDt);
  EXPECT_NEAR(t.car->chassis().linearVelocity().z - before, 24000.0f / 1200.0f * vehicle_test::kDt, 0.02f);

  // Revive: kinematic, moved by hand, dynamic again; the wheels read the ground where it stands.
  t.car->chassis().setKinematic(true);
  t.car->chassis().setPosition({0, 20, 50});
  t.drive(1);
  EXPECT_LT(engine::distance(t.position(), {0, 20, 50}), 1e-5f);
  EXPECT_EQ(t.car->groundedWheelCount(), 0);
  // About the ride height, so the wheels can reach the road. The step that follows is needed
  // before the contact count reflects the new place, although the body is still kinematic.
  t.car->chassis().setPosition({0, 0.6f, 50});
  t.world.step(vehicle_test::kDt);
  EXPECT_EQ(t.car->groundedWheelCount(), 4);
  t.car->chassis().setKinematic(false);
  t.drive(3);
  EXPECT_GT(t.car->currentSpeedKmh(), 50.0f);
}

TEST(VehicleBody, WheelsAreDrawnAtTheirHubsAndFrontOnesSteer) {
  CarOnRoad t;
  t.drive(1, {});
  const engine::PhysicsPose chassis = t.car->chassis().pose();
  const platform::VehicleDescription& d = t.car->description();
  for (const Wheel w : {Wheel::FL, Wheel::FR, Wheel::RL, Wheel::RR}) {
    EXPECT_TRUE(t.car->wheelGrounded(w));
    const Vec3 hub = chassis.position + chassis.rotation * d.wheelPositions[static_cast<std::size_t>(w)];
    EXPECT_LT(engine::distance(t.car->wheelPose(w).position, hub), 0.1f);  // spring sag only
  }
  t.drive(0.5f, {0, 0, 1, 0});
  // The inverse chassis rotation takes out the car's own heading and leaves the wheel's turn
  // relative to the body. At a full 30 degrees the aim's x would be sin 30 = 0.5; the 0.3 limit is
  // passed from about 17.5 degrees.
  const Quat front = t.car->chassis().rotation().inverse() * t.car->wheelPose(Wheel::FR).rotation;
  const Quat rear = t.car->chassis().rotation().inverse() * t.car->wheelPose(Wheel::RR).rotation;
  const Vec3 frontAim = front * Vec3::forward();
  EXPECT_GT(frontAim.x, 0.3f);  // turned right by most of the 30 degrees
  EXPECT_NEAR((rear * Vec3::forward()).x, 0.0f, 1e-3f);
}

TEST(VehicleBody, BadSettingsAreRefusedAndTheOldValueStays) {
  CarOnRoad t;
  engine::log::CaptureSink log;
  t.car->setMaxSpeedKmh(120);
  t.car->setMaxSpeedKmh(-5);
  t.car->setMaxSpeedKmh(NAN);
  t.car->setSteerAngleDeg(35);
  t.car->setSteerAngleDeg(95);
  t.car->setMaxEngineTorque(4000);
  t.car->setMaxEngineTorque(-1);
  t.car->setCurrentSpeedKmh(INFINITY);
  // One error for each refused call: -5, NaN, 95, -1 and infinity. The three accepted values log
  // nothing and are read back below.
  EXPECT_EQ(log.errorCount(), 5);
  EXPECT_TRUE(log.contains("maximum speed"));
  EXPECT_TRUE(log.contains("steer angle"));
  EXPECT_EQ(t.car->maxSpeedKmh(), 120.0f);
  EXPECT_EQ(t.car->steerAngleDeg(), 35.0f);
  EXPECT_EQ(t.car->maxEngineTorque(), 4000.0f);

  t.car->setInput(NAN, 7, -3, -1);  // input devices are clamped, not refused
  EXPECT_EQ(t.car->input().gas, 0.0f);
  EXPECT_EQ(t.car->input().brake, 1.0f);
  EXPECT_EQ(t.car->input().steer, -1.0f);
  EXPECT_EQ(t.car->input().handbrake, 0.0f);
  EXPECT_EQ(log.errorCount(), 5);
}

TEST(VehicleBody, UnusableDescriptionCreatesNoCar) {
  engine::log::CaptureSink log;
  engine::PhysicsWorld world;
  platform::VehicleDescription d;
  d.wheelRadius = 0;
  EXPECT_EQ(platform::VehicleDynamics::create(world, d, vehicle_test::at({})), nullptr);
  // Back to the defaults first, so the second refusal can come only from the suspension travel.
  d = {};
  d.suspension.maxTravel = d.suspension.restLength * 2;
  EXPECT_EQ(platform::VehicleDynamics::create(world, d, vehicle_test::at({})), nullptr);
  EXPECT_EQ(log.errorCount(), 2);
  EXPECT_TRUE(log.contains("wheel radius"));
  EXPECT_TRUE(log.contains("suspension travel"));
  // A refused car must leave no body behind in the world.
  EXPECT_EQ(world.bodyCount(), 0);
}

TEST(VehicleBody, CarOutlivingItsWorldGoesInert) {
  std::unique_ptr<platform::VehicleDynamics> car;
  {
    // The world dies at the end of this block while the car lives on.
    engine::PhysicsWorld world;
    car = platform::VehicleDynamics::create(world, {}, vehicle_test::at({0, 1, 0}));
    world.step(vehicle_test::kDt);
  }
  car->setInput(1, 0, 1, 0);
  car->setCurrentSpeedKmh(0);
  EXPECT_EQ(car->groundedWheelCount(), 0);
  (void)car->wheelPose(Wheel::FL);
  // Destroyed by hand, because the destructor too has to cope with the world being gone.
  car.reset();
}

}  // namespace
