// A car on its roof or side, stuck with the gas held, or whose driver asks, is put back on the
// centreline at or behind where it was, facing along the road, at rest; in a level the timer
// runs on through it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "support/level_session.h"

namespace {

using engine::Quat;
using engine::Vec3;
using level_session::Map;

enum class Trouble { Roof, Side, Stuck, Asked };

struct Case {
  const char* name;
  Trouble trouble;
};

class CarRecoveryTest : public testing::TestWithParam<Case> {};

TEST_P(CarRecoveryTest, PutsTheCarBackBehindItOnTheCentreline) {
  const Case c = GetParam();
  level_session::Session run(Map::Racing, 0);
  run.untilControl();
  platform::VehicleController* car = run.car();
  const scenes::TrackPath* track = run.track();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(track, nullptr);

  // Driven there first, so the recovery has followed the car along the road.
  const float at = 320;
  for (float d = 40; d <= at; d += 20) {
    const scenes::TrackSample s = track->at(d);
    run.throwCar(s.position + s.up * 0.9f, Quat::lookRotation(s.forward, s.up), {});
    run.harness().frames(2);
  }
  const scenes::TrackSample s = track->at(at);
  const Quat along = Quat::lookRotation(s.forward, s.up);
  const Quat roll = c.trouble == Trouble::Roof   ? Quat::axisAngle(s.forward, 180)
                    : c.trouble == Trouble::Side ? Quat::axisAngle(s.forward, 90)
                                                 : Quat::identity();
  run.throwCar(s.position + s.up * (c.trouble == Trouble::Roof || c.trouble == Trouble::Side ? 1.5f : 0.9f),
               roll * along, {});
  // A car dropped on its side rights itself (its weight sits low, and the air control levels
  // it): held there, as wedged against a wall or in a ditch.
  if (c.trouble == Trouble::Side) car->setKinematic(true);
  bool gas = false;
  if (c.trouble == Trouble::Stuck) {
    car->maxSpeed = 0;  // the gas pushes, the car goes nowhere
    gas = run.world().find("Gas")->getComponent<engine::Button>()->press(4200);
  }
  if (c.trouble == Trouble::Asked) run.world().find("Recover")->getComponent<engine::Button>()->click();

  const double timerBefore = game::GamePlayController::instance->timer;
  const double took = run.runWhile([&] { return run.recovery()->recoveries() == 0; }, 6);
  ASSERT_EQ(run.recovery()->recoveries(), 1)
      << "not recovered within " << took << " s; up " << (car->transform().rotation() * Vec3::up()).y << " speed "
      << car->currentSpeed() << " at " << car->transform().position().y;
  if (gas) run.world().find("Gas")->getComponent<engine::Button>()->release(4200);
  car->maxSpeed = 240;
  run.harness().frames(1);

  const Vec3 p = car->transform().position();
  const float d = track->project(p, 0, track->length());
  const scenes::TrackSample back = track->at(d);
  EXPECT_LE(d, at + 0.5f) << "moved forward along the track";
  EXPECT_GT(d, at - 30) << "put back much further than needed";
  EXPECT_LT(std::fabs(engine::dot(p - back.position, back.right)), 0.3f) << "not on the centreline";
  EXPECT_GT(engine::dot(car->transform().rotation() * Vec3::up(), Vec3::up()), 0.95f) << "not upright";
  EXPECT_GT(engine::dot(car->transform().rotation() * Vec3::forward(), back.forward), 0.95f) << "not facing along the road";
  EXPECT_LT(std::fabs(car->currentSpeed()), 1.0f) << "not at rest";
  EXPECT_GE(game::GamePlayController::instance->timer, timerBefore + 0.9 * run.recovery()->fadeSeconds)
      << "the recovery cost no time";
  EXPECT_FALSE(run.failing());
}

const Case kCases[] = {
    {"Roof", Trouble::Roof},
    {"Side", Trouble::Side},
    {"Stuck", Trouble::Stuck},
    {"Asked", Trouble::Asked},
};

INSTANTIATE_TEST_SUITE_P(Troubles, CarRecoveryTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// No recovery once the finish is reached: the car is the finish camera's to show.
TEST(CarRecoveryRulesTest, NothingMovesTheCarAfterTheFinish) {
  level_session::Session run(Map::Racing, 0);
  run.untilControl();
  game::GamePlayController::instance->isWin = true;
  run.world().find("Recover")->getComponent<engine::Button>()->click();
  run.harness().frames(60);
  EXPECT_EQ(run.recovery()->recoveries(), 0);
}

}  // namespace
