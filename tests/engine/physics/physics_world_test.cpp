/*
 * Exercises the physics world through its public calls: ray and sphere queries, refused input,
 * hooks that run before a step, and a change of gravity. Most query tests start from a grounded
 * world whose surface lies at height 0, add bodies at round coordinates and compare hits with
 * distances worked out by hand. User ids tell which body was hit, since a query reports the id
 * given at creation. Queries work without a step in between, while the hook and gravity tests
 * advance the world and then look at the call list or the body's motion. Where input is refused, a
 * log sink must exist before the bad call so that its error can be counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace {

using engine::PhysicsWorld;
using engine::Vec3;
using physics_test::at;
using physics_test::GroundedWorld;
using physics_test::kGroundId;

TEST(PhysicsWorld, RaycastHitsTheGroundWithPointNormalAndId) {
  GroundedWorld w;
  // The two arguments are end points, not an origin and a direction. The ray drops from 10 to -10
  // and meets the ground at 0, so the distance is 10 world units rather than the fraction 0.5.
  const auto hit = w.world.raycast({1, 10, 2}, {1, -10, 2});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit->point.x, 1.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit->distance, 10.0f, 1e-3f);
  EXPECT_EQ(hit->userId, kGroundId);

  EXPECT_FALSE(w.world.raycast({1, 10, 2}, {1, 5, 2}));      // stops short
  EXPECT_FALSE(w.world.raycast({80, 10, 0}, {80, -10, 0}));  // beside the ground
}

TEST(PhysicsWorld, RaycastTakesTheClosestAndHonoursItsOptions) {
  GroundedWorld w;
  // Box sizes are half extents: centred at 3 with 1 each way, the crate spans heights 2 to 4. The
  // trigger above spans 6 to 8, so a downward ray reaches it before the crate.
  auto crate = w.world.createBox({1, 1, 1}, 1.0f, at({0, 3, 0}), 5);
  auto volume = w.world.createTrigger({1, 1, 1}, at({0, 7, 0}), 6);

  EXPECT_EQ(w.world.raycast({0, 10, 0}, {0, -1, 0})->userId, 5u);  // trigger skipped, crate first
  EXPECT_NEAR(w.world.raycast({0, 10, 0}, {0, -1, 0})->point.y, 4.0f, 1e-3f);
  EXPECT_EQ(w.world.raycast({0, 10, 0}, {0, -1, 0}, {.ignore = crate.get()})->userId, kGroundId);
  EXPECT_EQ(w.world.raycast({0, 10, 0}, {0, -1, 0}, {.hitTriggers = true})->userId, 6u);

  crate->setPosition({20, 3, 0});  // moved between steps: rays see the new place at once
  EXPECT_EQ(w.world.raycast({20, 10, 0}, {20, -1, 0})->userId, 5u);
}

TEST(PhysicsWorld, SphereCastStopsItsCentreARadiusShortAndOverlapsSeeSolidsOnly) {
  GroundedWorld w;
  auto crate = w.world.createBox({1, 1, 1}, 1.0f, at({0, 3, 0}), 5);
  auto volume = w.world.createTrigger({1, 1, 1}, at({6, 3, 0}), 6);

  const auto hit = w.world.sphereCast({0, 10, 0}, {0, -1, 0}, 0.5f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->userId, 5u);
  EXPECT_NEAR(hit->distance, 5.5f, 0.05f);  // the crate's top at 4, less the radius
  EXPECT_EQ(w.world.sphereCast({0, 10, 0}, {0, -1, 0}, 0.5f, {.ignore = crate.get()})->userId, kGroundId);
  // The crate ends at x = 1 and the sphere's near side is at 2.5, so it passes. At the end of the
  // path its centre is at 0.6 and its lowest point at 0.1, just above the ground.
  EXPECT_FALSE(w.world.sphereCast({3, 10, 0}, {3, 0.6f, 0}, 0.5f));  // clears the crate, stops short

  // The crate's top is at 4. A centre at 4.2 reaches down to 3.9 and overlaps; one at 4.4 reaches
  // only 4.1 and does not.
  EXPECT_TRUE(w.world.overlapsSphere({0, 4.2f, 0}, 0.3f));
  EXPECT_FALSE(w.world.overlapsSphere({0, 4.4f, 0}, 0.3f));
  EXPECT_FALSE(w.world.overlapsSphere({0, 3, 0}, 0.3f, {.ignore = crate.get()}));
  EXPECT_FALSE(w.world.overlapsSphere({6, 3, 0}, 0.3f));
  EXPECT_TRUE(w.world.overlapsSphere({6, 3, 0}, 0.3f, {.hitTriggers = true}));
}

TEST(PhysicsWorld, BadStepOrRayIsRefusedWithAnError) {
  engine::log::CaptureSink log;
  PhysicsWorld world;
  auto body = world.createSphere(1, 1, at({0, 5, 0}));
  for (const float dt : {0.0f, -0.01f, std::nanf(""), INFINITY}) world.step(dt);
  EXPECT_EQ(world.stepCount(), 0u);
  EXPECT_EQ(body->position().y, 5.0f);
  EXPECT_FALSE(world.raycast({0, NAN, 0}, {0, 0, 0}));
  // Four refused steps and one refused ray, one error each.
  EXPECT_EQ(log.errorCount(), 5);
}

TEST(PhysicsWorld, StaticMeshRejectsBrokenTriangleLists) {
  engine::log::CaptureSink log;
  PhysicsWorld world;
  // Three vertices make 0 to 2 the valid indices, so the index 3 below is the first one out of
  // range.
  const std::vector<engine::Vec3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  EXPECT_FALSE(world.createStaticMesh({v, {0, 1}}, at({})));
  EXPECT_TRUE(log.contains("not a multiple of 3"));
  EXPECT_FALSE(world.createStaticMesh({v, {0, 1, 3}}, at({})));
  EXPECT_TRUE(log.contains("past the 3 vertices"));
  EXPECT_FALSE(world.createStaticMesh({{}, {}}, at({})));
  EXPECT_FALSE(world.createTrigger({1, -1, 1}, at({})));
  // One error for each refusal: two indices, an index out of range, an empty mesh and a negative
  // box size. None of them may leave a body behind in the world.
  EXPECT_EQ(log.errorCount(), 4);
  EXPECT_EQ(world.bodyCount(), 0);
}

TEST(PhysicsWorld, StepHooksRunBeforeEachStepInOrderUntilDropped) {
  PhysicsWorld world;
  // Without gravity the force from the hook is the only thing that can give the body a velocity.
  world.setGravity({});
  auto body = world.createSphere(1, 1, at({}));
  std::vector<int> calls;
  // A force added in a hook acts in that same step.
  engine::StepHook push = world.addStepHook([&](PhysicsWorld&, float dt) {
    calls.push_back(1);
    EXPECT_FLOAT_EQ(dt, PhysicsWorld::kFixedStep);
    body->addForce({1, 0, 0});
  });
  engine::StepHook second = world.addStepHook([&](PhysicsWorld&, float) { calls.push_back(2); });
  world.step(PhysicsWorld::kFixedStep);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_GT(body->linearVelocity().x, 0.0f);

  push.reset();
  world.step(PhysicsWorld::kFixedStep);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));

  // A hook may drop itself while running.
  engine::StepHook once;
  // The handle is declared before it is assigned so that the lambda can capture it by reference
  // and reset the very hook that is running.
  once = world.addStepHook([&](PhysicsWorld&, float) {
    calls.push_back(3);
    once.reset();
  });
  world.step(PhysicsWorld::kFixedStep);
  world.step(PhysicsWorld::kFixedStep);
  // The third step adds 2 and 3, the new hook running after the older one. It has dropped itself
  // by the fourth step, which adds only 2.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 2, 3, 2}));
}

TEST(PhysicsWorld, StepHookOutlivingTheWorldIsHarmless) {
  engine::StepHook hook;
  {
    PhysicsWorld world;
    hook = world.addStepHook([](PhysicsWorld&, float) {});
    EXPECT_TRUE(hook.active());
  }
  // The world is gone by now, so the handle must report itself inactive, and resetting it must not
  // reach into the destroyed world.
  EXPECT_FALSE(hook.active());
  hook.reset();
}

TEST(PhysicsWorld, NewGravityReachesSleepingBodies) {
  GroundedWorld w;
  auto box = w.world.createBox({0.5f, 0.5f, 0.5f}, 1.0f, at({0, 0.5f, 0}));
  physics_test::run(w.world, 600);  // settles and falls asleep
  // Gravity now points up. The box rests with its centre at 0.5, and a sleeping body that was not
  // woken would stay there instead of rising past 2.
  w.world.setGravity({0, 9.81f, 0});
  physics_test::run(w.world, 120);
  EXPECT_GT(box->position().y, 2.0f);
}

}  // namespace
