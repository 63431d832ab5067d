#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "car_fixture.h"

namespace {

using vehicle_test::CarOnRoad;

// A car at speed whose nose points slideDeg to the right of where it travels and still swings
// that way, as after a bump or a nitro kick on a crest. The driver holds the key that points the
// wheels back along the travel (left) with gas or brake.
struct SlideCase {
  const char* name;
  float kmh;
  float slideDeg;
  float gas;
  float brake;
};

struct Recovery {
  float caughtAfter = -1;  // seconds until the slide is under 4 degrees
  float widestSlip = 0;
  float slipAfter = 0;  // the widest slip once the key was let go
};

Recovery catchSlide(const SlideCase& c) {
  CarOnRoad t(45, 200);
  t.car->setMaxEngineTorque(9000);
  t.car->setMaxSpeedKmh(300);
  t.car->setSteerAngleDeg(30);
  t.drive(1, {0, 0, 0, 0});  // settle on the springs
  t.car->chassis().setRotation(engine::Quat::axisAngle(engine::Vec3::up(), c.slideDeg));
  t.car->chassis().setLinearVelocity(engine::Vec3::forward() * (c.kmh / 3.6f));
  t.car->chassis().setAngularVelocityDeg(engine::Vec3::up() * 25.0f);
  Recovery r;
  float clock = 0;
  // Opposite lock until the car runs straight again, then the key is let go.
  for (int step = 0; step < 3 * vehicle_test::kStepsPerSecond; ++step) {
    t.drive(vehicle_test::kDt, {c.gas, c.brake, r.caughtAfter < 0 ? -1.0f : 0.0f, 0});
    clock += vehicle_test::kDt;
    const float slip = t.slipDeg();
    if (r.caughtAfter < 0) {
      r.widestSlip = std::max(r.widestSlip, slip);
      if (slip < 4.0f) r.caughtAfter = clock;
    } else {
      r.slipAfter = std::max(r.slipAfter, slip);
    }
  }
  return r;
}

class SlideRecovery : public testing::TestWithParam<SlideCase> {};

TEST_P(SlideRecovery, OppositeLockCatchesItWithinOneAndAHalfSeconds) {
  const Recovery r = catchSlide(GetParam());
  const std::string seen = "caught after " + std::to_string(r.caughtAfter) + " s, widest " +
                           std::to_string(r.widestSlip) + " deg, then " + std::to_string(r.slipAfter) + " deg";
  EXPECT_GE(r.caughtAfter, 0.0f) << seen;
  EXPECT_LE(r.caughtAfter, 1.5f) << seen;
  EXPECT_LT(r.widestSlip, GetParam().slideDeg + 10.0f) << seen;  // it never got away first
  EXPECT_LT(r.slipAfter, 6.0f) << seen;                           // and it stays caught
}

INSTANTIATE_TEST_SUITE_P(Cases, SlideRecovery,
                         testing::Values(SlideCase{"At120Slide10OnGas", 120, 10, 1, 0},
                                         SlideCase{"At180Slide25OnGas", 180, 25, 1, 0},
                                         SlideCase{"At250Slide10OnGas", 250, 10, 1, 0},
                                         SlideCase{"At250Slide25OnGas", 250, 25, 1, 0},
                                         SlideCase{"At250Slide25Braking", 250, 25, 0, 1},
                                         SlideCase{"At250Slide25Coasting", 250, 25, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
