/*
 * Pushes the car to its extremes and checks that it stays upright, above the road and under
 * control: 600 km/h on the straight, full steer at speed, a handbrake turn and two ramp jumps.
 * Since a car can tumble and still end on its wheels, the tests record the worst value seen during
 * the run through drive()'s callback and judge that, not just the final state. Minimums start high
 * and maximums at zero, so the first samples replace them. The last test replays one changing
 * input and demands the same bits, which the simulation must give for runs to be repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "car_fixture.h"

namespace {

using platform::VehicleInput;
using platform::Wheel;
using vehicle_test::CarOnRoad;

TEST(VehicleStability, RocketOnAStraightRoadStaysOnItUprightAndAboveIt) {
  CarOnRoad t;
  t.car->setMaxEngineTorque(28000);
  t.car->setMaxSpeedKmh(600);
  float lowest = 1e9f, leastUpright = 1, widest = 0;
  t.drive(20, {1, 0, 0, 0}, [&] {
    lowest = std::min(lowest, t.position().y);
    leastUpright = std::min(leastUpright, t.upright());
    widest = std::max(widest, std::fabs(t.position().x));
  });
  EXPECT_GT(t.car->currentSpeedKmh(), 590.0f);
  EXPECT_GT(lowest, 0.4f);  // the chassis centre rides about half a metre up
  EXPECT_GT(leastUpright, 0.99f);
  EXPECT_LT(widest, 0.5f);
  EXPECT_EQ(t.car->groundedWheelCount(), 4);
}

// steer is the input, 1 for full right and -1 for full left; steerAngle is how many degrees of
// wheel turn that full input stands for.
struct CorneringCase {
  const char* name;
  float maxKmh;
  float steerAngle;
  float steer;
};

class VehicleCornering : public testing::TestWithParam<CorneringCase> {};

TEST_P(VehicleCornering, FullSteerAtSpeedDoesNotFlip) {
  const CorneringCase& c = GetParam();
  CarOnRoad t(45, 150);
  t.car->setMaxEngineTorque(28000);
  t.car->setMaxSpeedKmh(c.maxKmh);
  t.car->setSteerAngleDeg(c.steerAngle);
  // Run-up time grows with the speed wanted: 2.4 s for 120 km/h, 6 s for 300 and 12 s for 600.
  t.drive(c.maxKmh / 50.0f);  // up to speed
  float leastUpright = 1;
  int airborneSteps = 0;
  t.drive(2.5f, {1, 0, c.steer, 0}, [&] {
    leastUpright = std::min(leastUpright, t.upright());
    // One wheel may lift in a hard corner; a step counts against the car once fewer than three
    // touch the road.
    airborneSteps += t.car->groundedWheelCount() < 3 ? 1 : 0;
  });
  EXPECT_GT(leastUpright, 0.95f);
  EXPECT_EQ(airborneSteps, 0);
  // Without this a car that ignored the steering would pass the other checks easily.
  EXPECT_GT(std::fabs(t.headingDeg()), 10.0f);  // and it did turn
  EXPECT_GT(t.position().y, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleCornering,
                         testing::Values(CorneringCase{"Right300At50Degrees", 300, 50, 1},
                                         CorneringCase{"Left600At30Degrees", 600, 30, -1},
                                         CorneringCase{"Right600At50Degrees", 600, 50, 1},
                                         CorneringCase{"Left120At45Degrees", 120, 45, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VehicleStability, HandbrakeTurnDriftsWithoutSpinning) {
  CarOnRoad t(45, 300);
  t.car->setMaxEngineTorque(10000);
  t.car->setMaxSpeedKmh(150);
  t.car->setSteerAngleDeg(40);
  t.drive(8);
  float widestSlip = 0, leastUpright = 1;
  float slowest = 1e9f;
  // One second with the handbrake, then three without it while gas and full right steer stay on.
  // The widest slip and the slowest speed are kept across both phases, as the slide may still grow
  // after the release.
  t.drive(1, {1, 0, 1, 1}, [&] {
    widestSlip = std::max(widestSlip, t.slipDeg());
    slowest = std::min(slowest, t.car->currentSpeedKmh());
  });
  t.drive(3, {1, 0, 1, 0}, [&] {
    widestSlip = std::max(widestSlip, t.slipDeg());
    leastUpright = std::min(leastUpright, t.upright());
    slowest = std::min(slowest, t.car->currentSpeedKmh());
  });
  EXPECT_GT(widestSlip, 10.0f);  // the tail swings out
  EXPECT_LT(widestSlip, 45.0f);  // but the car never swaps ends
  EXPECT_GT(slowest, 50.0f);     // still going forwards throughout
  EXPECT_GT(leastUpright, 0.95f);
  // Read at the end, with the steering still fully right, so the tyres must have recovered within
  // the turn and not on a straight.
  EXPECT_LT(t.slipDeg(), 5.0f);  // and grips again once the handbrake is off
}

TEST(VehicleStability, RampJumpLeavesTheGroundAndLandsOnTheWheels) {
  CarOnRoad t;
  // The ramp climbs 4 m from z = 100 to z = 120 and then drops away. The returned pointer owns the
  // ramp's body, so it is kept in a variable; declared after t, it is destroyed before the world.
  const auto ramp = t.world.createStaticMesh(vehicle_test::rampMesh(100, 20, 4, 10), vehicle_test::at({}));
  t.car->setMaxSpeedKmh(100);
  t.drive(5);
  ASSERT_EQ(t.car->groundedWheelCount(), 4);
  // The car must still be short of the ramp, or part of the jump would happen before the sampling
  // starts.
  ASSERT_LT(t.position().z, 90.0f);

  bool flew = false;
  float highest = 0, leastUpright = 1;
  t.drive(5, {1, 0, 0, 0}, [&] {
    const bool airborne = !t.car->wheelGrounded(Wheel::FL) && !t.car->wheelGrounded(Wheel::FR) &&
                          !t.car->wheelGrounded(Wheel::RL) && !t.car->wheelGrounded(Wheel::RR);
    flew = flew || airborne;
    highest = std::max(highest, t.position().y);
    leastUpright = std::min(leastUpright, t.upright());
  });
  EXPECT_TRUE(flew);
  // The lip is 4 m high and the car rides about 0.6 m above its ground, so simply rolling over the
  // edge gives 4.6. Passing 5 takes real flight.
  EXPECT_GT(highest, 5.0f);
  EXPECT_GT(leastUpright, 0.9f);
  EXPECT_GT(t.position().z, 200.0f);  // landed and drove on
  EXPECT_EQ(t.car->groundedWheelCount(), 4);
  EXPECT_NEAR(t.position().y, 0.6f, 0.1f);
  EXPECT_NEAR(t.car->currentSpeedKmh(), 100.0f, 3.0f);
}

TEST(VehicleStability, RampAtSixHundredIsJumpedAndLanded) {
  CarOnRoad t;
  const auto ramp = t.world.createStaticMesh(vehicle_test::rampMesh(1500, 20, 4, 10), vehicle_test::at({}));
  t.car->setMaxEngineTorque(28000);
  t.car->setMaxSpeedKmh(600);
  float lowest = 1e9f, leastUpright = 1, highest = 0;
  t.drive(21, {1, 0, 0, 0}, [&] {
    // Only heights from the ramp onwards count, so that the minimum speaks for the landing and not
    // for the run-up.
    if (t.position().z > 1500) lowest = std::min(lowest, t.position().y);
    highest = std::max(highest, t.position().y);
    leastUpright = std::min(leastUpright, t.upright());
  });
  EXPECT_GT(highest, 30.0f);
  EXPECT_GT(leastUpright, 0.85f);
  EXPECT_GT(lowest, 0.3f);  // never sank into the road on landing
  EXPECT_EQ(t.car->groundedWheelCount(), 4);
  EXPECT_GT(t.car->currentSpeedKmh(), 500.0f);
}

TEST(VehicleStability, SameInputsGiveBitIdenticalRuns) {
  // Builds a new world and car on each call, so nothing can carry over from the first run to the
  // second.
  auto run = [] {
    CarOnRoad t(45, 100);
    t.car->setMaxEngineTorque(12000);
    t.car->setMaxSpeedKmh(220);
    for (int i = 0; i < 1200; ++i) {
      const float time = static_cast<float>(i) * vehicle_test::kDt;
      // Steering swings smoothly between both sides while the handbrake goes on in every fourth
      // block of 120 steps, here steps 360 to 479 and 840 to 959. That takes the comparison
      // through sliding as well as gripping tyres.
      t.car->setInput(1, 0, std::sin(time * 1.3f), (i / 120) % 4 == 3 ? 1.0f : 0.0f);
      t.world.step(vehicle_test::kDt);
    }
    const engine::PhysicsPose pose = t.car->chassis().pose();
    return std::vector<float>{pose.position.x, pose.position.y, pose.position.z, pose.rotation.x,
                              pose.rotation.y, pose.rotation.z, pose.rotation.w};
  };
  const std::vector<float> a = run();
  const std::vector<float> b = run();
  // Compares bytes, not values, so even 0 against -0 counts as a difference.
  EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(float)));
}

}  // namespace
