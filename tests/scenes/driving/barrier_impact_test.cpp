// A car that hits a barrier stays on the road side of it, at any speed up to the fastest car's
// top speed and at any angle: no vaulting over the low rail, no passing through it. A glancing
// hit scrubs speed, a head-on one stops the car.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/levels/level_run.h"
#include "scenes/track/road_objects.h"

namespace {

using engine::Quat;
using engine::Vec3;

scenes::LevelData barrierStraight() {
  scenes::LevelData d;
  d.file = "barrier straight";
  d.family = scenes::LevelFamily::Racing;
  d.width = 12;
  d.elevation = 0.3f;  // as the racing levels: the road stands on the ground
  d.barriers = true;
  scenes::PieceSpec straight;
  straight.length = 600;
  d.pieces = {straight};
  d.spawn = {20, 0};
  d.finish = {590, 0};
  return d;
}

struct Impact {
  float kmh;
  float degrees;  // between the car's heading and the barrier
};

class BarrierImpactTest : public testing::TestWithParam<Impact> {};

TEST_P(BarrierImpactTest, CarEndsOnTheRoadSide) {
  const Impact hit = GetParam();
  level_test::LevelRun run(scenes::layOutLevel(barrierStraight()));
  run.autopilot->setEnabled(false);
  platform::VehicleController& car = *run.car;
  car.maxSpeed = 600;
  run.harness.frames(30);  // settled on its wheels
  // Aimed at the right barrier from the middle of the road, 4 m short of it along the way.
  const float a = hit.degrees * engine::kDegToRad;
  const Vec3 heading{std::sin(a), 0, std::cos(a)};
  const float halfWidth = 6;
  const Vec3 start = Vec3{halfWidth - 4 * std::sin(a) - 1.0f, 1.3f, 300};
  car.setKinematic(true);
  car.moveTo(start, Quat::lookRotation(heading));
  car.setKinematic(false);
  car.setCurrentSpeed(hit.kmh);

  float highest = 0;
  float widest = 0;
  for (int i = 0; i < 3 * 60; ++i) {
    run.harness.frames(1);
    const Vec3 p = car.transform().position();
    highest = std::max(highest, p.y);
    widest = std::max(widest, std::fabs(p.x));
  }
  const Vec3 p = car.transform().position();
  EXPECT_LT(widest, halfWidth + 1.0f) << "went past the barrier";
  EXPECT_LT(highest, scenes::kBarrierWallHeight) << "climbed the barrier";
  EXPECT_LT(std::fabs(p.x), halfWidth) << "ended outside the road";
  EXPECT_LT(std::fabs(car.currentSpeed()), hit.kmh) << "kept its speed";
  if (hit.degrees >= 90) {
    EXPECT_LT(std::fabs(car.velocity().x) * 3.6f, 5.0f) << "head-on: not stopped against the barrier";
  }
}

std::vector<Impact> table() {
  std::vector<Impact> out;
  for (const float kmh : {50.0f, 150.0f, 300.0f, 600.0f})
    for (const float degrees : {10.0f, 45.0f, 90.0f}) out.push_back({kmh, degrees});
  return out;
}

std::string impactName(const testing::TestParamInfo<Impact>& info) {
  return std::to_string(static_cast<int>(info.param.kmh)) + "kmh_" + std::to_string(static_cast<int>(info.param.degrees)) +
         "deg";
}

INSTANTIATE_TEST_SUITE_P(Table, BarrierImpactTest, testing::ValuesIn(table()), impactName);

// Riding the barrier round a bend is slower than taking the bend on the road: a car that does not
// steer loses most of its speed along the outer barrier, a coasting car on the straight little.
TEST(BarrierScrapeTest, RidingTheBarrierRoundABendDrainsTheSpeed) {
  scenes::LevelData bend = barrierStraight();
  scenes::PieceSpec lead, turn, exit;
  lead.length = 60;
  turn.type = scenes::PieceType::Curve;
  turn.radius = 60;
  turn.angle = 90;
  exit.length = 300;
  bend.pieces = {lead, turn, exit};
  bend.finish = {400, 0};
  float kept[2] = {0, 0};
  for (const bool turning : {false, true}) {
    level_test::LevelRun run(scenes::layOutLevel(turning ? bend : barrierStraight()));
    run.autopilot->setEnabled(false);
    run.harness.frames(30);
    run.car->setKinematic(true);
    run.car->moveTo({0, 1.3f, 20}, Quat::identity());
    run.car->setKinematic(false);
    run.car->setCurrentSpeed(100);
    run.harness.frames(10);
    const float from = run.car->currentSpeed();
    run.harness.frames(4 * 60);
    kept[turning ? 1 : 0] = std::hypot(run.car->velocity().x, run.car->velocity().z) * 3.6f / from;
  }
  EXPECT_GT(kept[0], 0.75f) << "coasting on the straight";
  EXPECT_LT(kept[1], 0.5f) << "riding the barrier round the bend";
}

}  // namespace
