// Air control: the air brake's steps for each mix of grounded and airborne wheels, and the real
// car body's locks on the ground and in the air.
#include <gtest/gtest.h>

#include "game/driving/air_brake_plan.h"
#include "game/driving/air_manager.h"
#include "support/level_fixture.h"

namespace {

using game::AirBodyOp;
using game::AirBodyStep;
using level_test::LevelGame;

// What a list of steps adds up to on a body: the total push factor and whether it ends locked.
struct Outcome {
  float push = 0;
  bool locked = false;
  int speedSets = 0;
};
// Runs the steps in list order, so a later lock or unlock overrides an earlier one while pushes
// add up. That is how a single list can contain both locks and unlocks and still have one definite
// ending.
Outcome replay(const std::vector<AirBodyOp>& ops) {
  Outcome o;
  for (const AirBodyOp& op : ops) {
    if (op.step == AirBodyStep::Push) o.push += op.factor;
    if (op.step == AirBodyStep::Unlock) o.locked = false;
    if (op.step == AirBodyStep::LockPosition) o.locked = true;
    if (op.step == AirBodyStep::SetSpeed) {
      // The speed value is checked here rather than in each case, so every list that is replayed
      // must use 30 for all of its speed steps.
      EXPECT_EQ(op.factor, 30);
      ++o.speedSets;
    }
  }
  return o;
}

TEST(AirBrakePlan, PressPushesHardOnTheGroundLightlyInTheAirAndTheLastWheelDecidesTheLock) {
  constexpr float kBrake = -10;
  struct Case {
    const char* wheels;
    game::WheelsGrounded grounded;
    float push;
    bool locked;
    int speedSets;
  };
  // Each grounded wheel pushes by -6000 and leaves the body unlocked; each airborne one pushes by
  // the brake value, sets the speed once and locks. With the front pair in the air that gives 2 *
  // -10 - 12000 = -12020 and two speed sets. The grounded rear wheels come last in the list, so
  // that case ends unlocked, while a single airborne wheel in the last place is enough to end
  // locked.
  const Case cases[] = {
      {"all on the ground", {true, true, true, true}, -24000, false, 0},
      {"all in the air", {false, false, false, false}, 4 * kBrake, true, 4},
      {"front in the air", {false, false, true, true}, 2 * kBrake - 12000, false, 2},
      {"rear in the air", {true, true, false, false}, 2 * kBrake - 12000, true, 2},
      {"one rear wheel in the air", {true, true, true, false}, kBrake - 18000, true, 1},
  };
  for (const Case& c : cases) {
    const Outcome o = replay(game::airBrakePress(c.grounded, kBrake));
    EXPECT_FLOAT_EQ(o.push, c.push) << c.wheels;
    EXPECT_EQ(o.locked, c.locked) << c.wheels;
    EXPECT_EQ(o.speedSets, c.speedSets) << c.wheels;
  }
}

TEST(AirBrakePlan, ReleaseNudgesForwardAndUnlocksOnlyForAirborneWheels) {
  EXPECT_TRUE(game::airBrakeRelease({true, true, true, true}).empty());
  // Wheels one and three are airborne, so two push and unlock pairs are expected. The whole list
  // is compared, which fixes the order too: the push comes before the unlock for each wheel, and
  // grounded wheels add nothing.
  const auto ops = game::airBrakeRelease({false, true, false, true});
  EXPECT_EQ(ops, (std::vector<AirBodyOp>{{AirBodyStep::Push, 1}, {AirBodyStep::Unlock, 0}, {AirBodyStep::Push, 1},
                                         {AirBodyStep::Unlock, 0}}));
}

struct AirControl : ::testing::Test {
  LevelGame g;
  void SetUp() override {
    g.open("LevelsScene", 0);
    g.h.waitGame(1);  // the car settles on its wheels
  }
  // Looked up on each call and dereferenced without a check, so a level must be open first.
  game::Air_Manager& air() { return *g.h.world().findComponent<game::Air_Manager>(); }
  engine::AxisLock linearLock() { return g.vehicle()->linearLock(); }
  // Puts the car 40 units up, far from the ground, then runs two frames so that the wheel flags
  // are updated before a test reads them or presses the brake.
  void lift() {
    g.vehicle()->moveTo({0, 40, 20}, engine::Quat::identity());
    g.h.frames(2);
  }
};

TEST_F(AirControl, OnTheGroundThePressLeavesTheBodyFree) {
  EXPECT_TRUE(air().FLGrounded && air().FRGrounded && air().RLGrounded && air().RRGrounded);
  EXPECT_EQ(air().player_Car.get(), g.car());
  ASSERT_TRUE(g.h.hold("AirBrake"));
  EXPECT_EQ(linearLock(), engine::AxisLock::none());
  ASSERT_TRUE(g.h.release("AirBrake"));
  EXPECT_EQ(linearLock(), engine::AxisLock::none());
}

TEST_F(AirControl, InTheAirThePressPinsThePositionUntilTheNextFrame) {
  lift();
  EXPECT_FALSE(air().FLGrounded || air().FRGrounded || air().RLGrounded || air().RRGrounded);
  ASSERT_TRUE(g.h.hold("AirBrake"));
  // Read straight after the press with no frame in between, because the next frame already frees
  // the body again.
  EXPECT_EQ(linearLock(), engine::AxisLock::all());
  EXPECT_EQ(g.vehicle()->angularLock(), engine::AxisLock::none()) << "rotation stays free";
  g.h.frames(1);
  EXPECT_EQ(linearLock(), engine::AxisLock::none()) << "airborne wheels free the body every frame";
}

TEST_F(AirControl, LettingGoOrGasFreesAPinnedBody) {
  lift();
  ASSERT_TRUE(g.h.hold("AirBrake"));
  ASSERT_TRUE(g.h.release("AirBrake"));
  EXPECT_EQ(linearLock(), engine::AxisLock::none());
  // Called directly instead of through the button, which was just released. No frame may run
  // between this and the gas press, otherwise the per-frame unlock would free the body and the
  // test would prove nothing about the gas.
  air().OnAirBrakePressed();
  ASSERT_EQ(linearLock(), engine::AxisLock::all());
  ASSERT_TRUE(g.h.hold("Gas"));
  EXPECT_EQ(linearLock(), engine::AxisLock::none());
}

}  // namespace
