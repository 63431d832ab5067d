/*
 * Checks how the car answers its driver on level ground: top speed, pull, steering, braking,
 * coasting and direct writes of the speed. The tests set limits first, call drive() for a number
 * of simulated seconds with a fixed input, then compare speed, heading or position with a band.
 * Input is given as gas, brake, steer, handbrake, and drive() without an input holds the gas.
 * Where the path matters and not just the end state, a callback passed to drive() samples the car
 * along the way. Speeds are in km/h and signed, so backing up reads as negative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "car_fixture.h"

namespace {

using platform::VehicleInput;
using vehicle_test::CarOnRoad;

// secondsToReach is the time allowed for getting up to speed; the measuring starts only after it.
struct TopSpeedCase {
  const char* name;
  float maxKmh;
  float torque;
  float secondsToReach;
};

class VehicleTopSpeed : public testing::TestWithParam<TopSpeedCase> {};

TEST_P(VehicleTopSpeed, ReachesAndHoldsItsMaximumSpeed) {
  const TopSpeedCase& c = GetParam();
  CarOnRoad t;
  t.car->setMaxSpeedKmh(c.maxKmh);
  t.car->setMaxEngineTorque(c.torque);
  t.drive(c.secondsToReach);
  float lo = 1e9f, hi = 0;
  // Three more seconds at full gas give the lowest and highest speed, so a car that hunts around
  // its limit fails even if it ends on it. For 120 km/h the band is 116.4 to 121.2: it may sag by
  // 3 percent but overshoot by only 1.
  t.drive(3.0f, {1, 0, 0, 0}, [&] {
    lo = std::min(lo, t.car->currentSpeedKmh());
    hi = std::max(hi, t.car->currentSpeedKmh());
  });
  EXPECT_GT(lo, c.maxKmh * 0.97f);
  EXPECT_LT(hi, c.maxKmh * 1.01f);
  EXPECT_NEAR(t.position().x, 0.0f, 0.2f);  // straight on a straight road
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleTopSpeed,
                         testing::Values(TopSpeedCase{"Town120AtTorque3500", 120, 3500, 8},
                                         TopSpeedCase{"Fast300AtTorque28000", 300, 28000, 8},
                                         TopSpeedCase{"Crawl40AtTorque3500", 40, 3500, 4}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VehicleDynamics, TorqueSetsHowHardTheCarPulls) {
  float reached[2] = {};
  const float torques[2] = {3500, 28000};
  for (int i = 0; i < 2; ++i) {
    CarOnRoad t;
    // Far above what either car reaches in four seconds, so the limit does not hide the effect of
    // the torque.
    t.car->setMaxSpeedKmh(600);
    t.car->setMaxEngineTorque(torques[i]);
    t.drive(4.0f);
    reached[i] = t.car->currentSpeedKmh();
  }
  EXPECT_GT(reached[0], 80.0f);   // brisk: past 80 km/h in four seconds
  EXPECT_GT(reached[1], 200.0f);  // a rocket, held back only by grip
  // Eight times the torque must not give eight times the speed: the upper limit fails if the tyres
  // pass on more force than their grip allows.
  EXPECT_LT(reached[1], 300.0f);
}

TEST(VehicleDynamics, NewMaximumSpeedTakesEffectWhileDriving) {
  CarOnRoad t;
  t.car->setMaxEngineTorque(10000);
  t.car->setMaxSpeedKmh(200);
  t.drive(10);
  // The tolerances in this test are 3 percent of the limit: 6 of 200, 2.4 of 80 and 4.5 of 150.
  EXPECT_NEAR(t.car->currentSpeedKmh(), 200, 6);
  t.car->setMaxSpeedKmh(80);  // even with the gas held, the car is pulled down
  t.drive(5);
  EXPECT_NEAR(t.car->currentSpeedKmh(), 80, 2.4f);
  t.car->setMaxSpeedKmh(150);
  t.drive(8);
  EXPECT_NEAR(t.car->currentSpeedKmh(), 150, 4.5f);
}

TEST(VehicleDynamics, LargerSteerAngleTurnsATighterCircleToTheRight) {
  const float angles[] = {15, 30, 45};
  float radius[3] = {};
  for (int i = 0; i < 3; ++i) {
    CarOnRoad t(1, 400);  // a wide pad
    t.car->setMaxSpeedKmh(30);
    t.car->setSteerAngleDeg(angles[i]);
    t.drive(3);
    t.drive(3, {1, 0, 1, 0});
    // Radius is speed over yaw rate, which needs m/s and rad/s. At 30 km/h, or 8.33 m/s, a radius
    // under 8 m takes a yaw rate above about 1.04 rad/s.
    const float speed = t.car->currentSpeedKmh() / 3.6f;
    const float yawRate = t.car->chassis().angularVelocityDeg().y * engine::kDegToRad;
    // Has to stop the test, since the division below means nothing for a car that goes straight or
    // turns left.
    ASSERT_GT(yawRate, 0.1f) << "steer right turns right";
    radius[i] = speed / yawRate;
    EXPECT_GT(t.position().x, 2.0f);
  }
  EXPECT_LT(radius[1], radius[0] * 0.8f);
  EXPECT_LT(radius[2], radius[1] * 0.8f);
  EXPECT_LT(radius[2], 8.0f);  // crisp at town speed
}

TEST(VehicleDynamics, SteeringLeftTurnsLeft) {
  CarOnRoad t(1, 400);
  t.car->setMaxSpeedKmh(40);
  t.drive(2);
  t.drive(2, {1, 0, -1, 0});
  // Left is negative both for the heading and for x, the mirror of the right turn above.
  EXPECT_LT(t.headingDeg(), -20.0f);
  EXPECT_LT(t.position().x, -1.0f);
}

TEST(VehicleDynamics, KilledEngineRollsToAStopAndIgnoresTheGas) {
  CarOnRoad t;
  t.car->setMaxSpeedKmh(100);
  t.drive(8);
  ASSERT_NEAR(t.car->currentSpeedKmh(), 100, 3);
  t.car->killEngine();
  EXPECT_FALSE(t.car->engineRunning());
  float previous = t.car->currentSpeedKmh();
  bool slowing = true;
  // The gas is held on purpose, to show that a dead engine ignores it. The flag stays false after
  // one rise in speed, and the 1e-3 allows for rounding between samples.
  t.drive(25, {1, 0, 0, 0}, [&] {
    // Until it stops: then it only rocks on its springs.
    if (previous > 1.0f) slowing = slowing && t.car->currentSpeedKmh() <= previous + 1e-3f;
    previous = t.car->currentSpeedKmh();
  });
  EXPECT_TRUE(slowing);
  EXPECT_LT(std::fabs(t.car->currentSpeedKmh()), 0.5f);

  t.car->startEngine();
  t.drive(2);
  EXPECT_GT(t.car->currentSpeedKmh(), 20.0f);
}

// Each case switches off one of the two flags and leaves the other on, so either alone must be
// enough to cut the driver off.
struct NoDriverCase {
  const char* name;
  bool canControl;
  bool enabled;
};

class VehicleWithoutDriver : public testing::TestWithParam<NoDriverCase> {};

TEST_P(VehicleWithoutDriver, IgnoresInputAndCoasts) {
  CarOnRoad t;
  // Without this the drop onto the springs would count as movement in the distances below.
  t.drive(1, {});  // settle on the springs
  t.car->setCanControl(GetParam().canControl);
  t.car->setEnabled(GetParam().enabled);
  const engine::Vec3 start = t.position();
  t.drive(3, {1, 0, 1, 0});
  EXPECT_LT(engine::distance(t.position(), start), 0.05f);
  // Brake from a standstill would normally back the car up, so this input has to be ignored just
  // like the gas.
  t.drive(3, {0, 1, -1, 1});
  EXPECT_LT(engine::distance(t.position(), start), 0.05f);

  t.car->setCanControl(true);
  t.car->setEnabled(true);
  t.drive(4);
  EXPECT_GT(t.car->currentSpeedKmh(), 60.0f);
  // The same switch again, now at speed. Losing more than 5 km/h in two seconds shows that the
  // last gas input is not kept, and the small x shows that the car coasts straight.
  t.car->setCanControl(GetParam().canControl);
  t.car->setEnabled(GetParam().enabled);
  const float before = t.car->currentSpeedKmh();
  t.drive(2);
  EXPECT_LT(t.car->currentSpeedKmh(), before - 5.0f);  // gas held, yet it coasts down
  EXPECT_NEAR(t.position().x, 0.0f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleWithoutDriver,
                         testing::Values(NoDriverCase{"CanControlOff", false, true},
                                         NoDriverCase{"Disabled", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VehicleDynamics, BrakeStopsThenReverses) {
  CarOnRoad t;
  t.car->setMaxSpeedKmh(100);
  t.drive(8);
  const float from = t.position().z;
  // Checks the distance only while the car still rolls forwards, because afterwards it reverses.
  // Stopping from 100 km/h (27.8 m/s) within 40 m means about 9.6 m/s2 on average.
  t.drive(4, {0, 1, 0, 0}, [&] {
    if (t.car->currentSpeedKmh() > 1.0f) {
      EXPECT_LT(t.position().z - from, 40.0f);
    }
  });
  EXPECT_LT(t.car->currentSpeedKmh(), -10.0f);  // held brake from a stop backs up
  t.drive(6, {0, 1, 0, 0});
  // Reverse has a lower top speed than the 100 km/h set for driving forwards.
  EXPECT_NEAR(t.car->currentSpeedKmh(), -50.0f, 2.0f);
}

TEST(VehicleDynamics, WritingCurrentSpeedSetsItAtOnce) {
  CarOnRoad t;
  t.car->setMaxSpeedKmh(100);
  t.drive(8);
  t.car->setCurrentSpeedKmh(0);
  // Read back without a step in between: the write itself must change the speed.
  EXPECT_EQ(t.car->currentSpeedKmh(), 0.0f);
  t.drive(2, {});
  EXPECT_LT(std::fabs(t.car->currentSpeedKmh()), 0.5f);

  t.car->setCurrentSpeedKmh(30);
  EXPECT_NEAR(t.car->currentSpeedKmh(), 30.0f, 1e-3f);
  const float z = t.position().z;
  t.drive(0.5f, {});
  // 30 km/h is 8.33 m/s, or 4.2 m in half a second; 3 m leaves room for what coasting takes away.
  EXPECT_GT(t.position().z - z, 3.0f);
}

}  // namespace
