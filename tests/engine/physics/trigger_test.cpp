/*
 * Checks the enter and exit events that trigger volumes report. A step works out the events and
 * triggerEvents() holds those of the latest step only, so the tests gather them after each step
 * and compare the whole list, which also catches repeats and wrong order. A body or trigger
 * removed between steps is reported by the next step.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace {

using engine::PhysicsWorld;
using engine::TriggerEvent;
using engine::TriggerPhase;
using engine::Vec3;
using physics_test::at;
using physics_test::runCollecting;

constexpr std::uint64_t kTrigger = 100;
constexpr std::uint64_t kBall = 7;

TriggerEvent enter(std::uint64_t trigger = kTrigger, std::uint64_t other = kBall) {
  return {TriggerPhase::Enter, trigger, other};
}
TriggerEvent exitOf(std::uint64_t trigger = kTrigger, std::uint64_t other = kBall) {
  return {TriggerPhase::Exit, trigger, other};
}

// Zero gravity and a ball that starts left of a trigger volume centred on the origin.
struct TriggerWorld : testing::Test {
  TriggerWorld() { world.setGravity({}); }
  // Declared first because the two bodies below are created from it.
  PhysicsWorld world;
  std::unique_ptr<engine::PhysicsBody> trigger = world.createTrigger({1, 1, 1}, at({}), kTrigger);
  std::unique_ptr<engine::PhysicsBody> ball = world.createSphere(0.25f, 1.0f, at({-3, 0, 0}), kBall);
};

TEST_F(TriggerWorld, BodyPassingThroughReportsEnterOnceThenExitOnce) {
  ASSERT_TRUE(trigger->isTrigger());
  ball->setLinearVelocity({6, 0, 0});
  const auto events = runCollecting(world, 240);  // 2 s: from x = -3 to x = 9
  EXPECT_EQ(events, (std::vector<TriggerEvent>{enter(), exitOf()}));
  EXPECT_NEAR(ball->position().x, 9.0f, 0.01f);  // not slowed: triggers stop nothing
}

TEST_F(TriggerWorld, BodyRestingInsideReportsOneEnterOnly) {
  ball->setPosition({0.2f, 0, 0});
  // Five seconds of steps, so an event repeated while the ball stays inside would show.
  EXPECT_EQ(runCollecting(world, 600), (std::vector<TriggerEvent>{enter()}));
}

TEST_F(TriggerWorld, KinematicBodyMovedByHandIsSeen) {
  ball->setKinematic(true);
  std::vector<TriggerEvent> events;
  // Steps of 0.25 are exact in a float, so the loop does reach x = 3, well outside the volume.
  for (float x = -3; x <= 3; x += 0.25f) {
    ball->setPosition({x, 0, 0});
    world.step(PhysicsWorld::kFixedStep);
    events.insert(events.end(), world.triggerEvents().begin(), world.triggerEvents().end());
  }
  EXPECT_EQ(events, (std::vector<TriggerEvent>{enter(), exitOf()}));
}

TEST_F(TriggerWorld, LeavingTheWorldWhileInsideReportsExitWithTheNextStep) {
  ball->setPosition({0, 0, 0});
  ASSERT_EQ(runCollecting(world, 2), (std::vector<TriggerEvent>{enter()}));

  ball->setEnabled(false);
  EXPECT_EQ(runCollecting(world, 2), (std::vector<TriggerEvent>{exitOf()}));
  ball->setEnabled(true);
  EXPECT_EQ(runCollecting(world, 2), (std::vector<TriggerEvent>{enter()}));

  ball.reset();
  EXPECT_EQ(runCollecting(world, 2), (std::vector<TriggerEvent>{exitOf()}));
}

TEST_F(TriggerWorld, DestroyedTriggerReportsExitForWhatWasInside) {
  ball->setPosition({0, 0, 0});
  runCollecting(world, 2);
  trigger.reset();
  // The event still carries the id of the trigger that no longer exists.
  EXPECT_EQ(runCollecting(world, 2), (std::vector<TriggerEvent>{exitOf()}));
}

TEST_F(TriggerWorld, TwoTriggersReportTheirOwnPairsInOrder) {
  auto second = world.createTrigger({1, 1, 1}, at({4, 0, 0}), 200);
  ball->setLinearVelocity({6, 0, 0});
  const auto events = runCollecting(world, 240);
  // The volumes span x = -1 to 1 and 3 to 5, so the ball has left the first before it touches the
  // second.
  EXPECT_EQ(events, (std::vector<TriggerEvent>{enter(), exitOf(), enter(200), exitOf(200)}));
}

TEST_F(TriggerWorld, FastBodyDoesNotSkipAVolumeThinnerThanAStep) {
  auto gate = world.createTrigger({2, 2, 0.25f}, at({0, 0, 10}), 300);  // half a metre thick
  ball->setPosition({0, 0, 0});
  ball->setLinearVelocity({0, 0, 160});  // 1.3 m per step
  const auto events = runCollecting(world, 12);
  // The ball touches the gate while its centre is between z = 9.5 and 10.5. Steps end at 9.33 and
  // 10.67, both outside, so checking end positions alone would miss it.
  EXPECT_EQ(events, (std::vector<TriggerEvent>{enter(), exitOf(), enter(300), exitOf(300)}));
}

TEST(Trigger, IgnoresStaticCollidersAndOtherTriggers) {
  physics_test::GroundedWorld w;
  auto volume = w.world.createTrigger({2, 2, 2}, at({0, 0, 0}), kTrigger);  // cuts the ground
  auto other = w.world.createTrigger({1, 1, 1}, at({0, 1, 0}), 200);
  // Mass 0 makes the box static. It overlaps both volumes and yet must cause no event.
  auto wall = w.world.createBox({1, 1, 1}, 0.0f, at({1, 1, 1}));
  EXPECT_TRUE(runCollecting(w.world, 10).empty());
}

}  // namespace
