/*
 * Drives bodies through a PhysicsWorld and checks their pose and velocity, from falling and
 * resting to axis locks, forces, offset centres and refused settings. A test creates a body
 * through the world, which hands back an owning pointer, changes it, steps the world by the fixed
 * step and reads the body again. Forces last for one step, so a steady push has to be added again
 * before each step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace {

using engine::AxisLock;
using engine::PhysicsWorld;
using engine::Quat;
using engine::Vec3;
using physics_test::at;
using physics_test::GroundedWorld;
using physics_test::run;

// 240 of these steps make 2 seconds, so one is 1/120 s.
constexpr float kDt = PhysicsWorld::kFixedStep;

TEST(PhysicsBody, BoxFallsAndRestsOnStaticMesh) {
  GroundedWorld w;
  auto box = w.world.createBox({0.5f, 0.5f, 0.5f}, 10.0f, at({0, 3, 0}));
  ASSERT_TRUE(box);
  run(w.world, 60);
  EXPECT_LT(box->position().y, 2.9f);  // it is falling
  run(w.world, 300);
  EXPECT_NEAR(box->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(box->position().x, 0.0f, 0.01f);
  EXPECT_LT(engine::length(box->linearVelocity()), 0.05f);
}

TEST(PhysicsBody, KinematicBodyHoldsItsPlaceAndCarriesOthers) {
  GroundedWorld w;
  auto platform = w.world.createBox({2, 0.25f, 2}, 50.0f, at({0, 5, 0}));
  auto crate = w.world.createBox({0.5f, 0.5f, 0.5f}, 10.0f, at({0, 6, 0}));
  platform->setKinematic(true);
  platform->addForce({0, 1e6f, 0});  // ignored while kinematic
  run(w.world, 240);
  EXPECT_EQ(platform->position(), (Vec3{0, 5, 0}));
  // 5 + 0.25 + 0.5 = 5.75, the platform's top plus half the crate.
  EXPECT_NEAR(crate->position().y, 5.75f, 0.05f);  // rests on it, does not push it down

  platform->setPosition({0, 4, 0});  // moved by hand only
  EXPECT_EQ(platform->position(), (Vec3{0, 4, 0}));

  platform->setKinematic(false);
  // A force stored from the kinematic time would throw the platform upwards here instead.
  run(w.world, 240);
  EXPECT_NEAR(platform->position().y, 0.25f, 0.05f);  // falls once dynamic again
}

struct LockCase {
  const char* name;
  AxisLock linear;
  AxisLock angular;
};

class PhysicsBodyLocks : public testing::TestWithParam<LockCase> {};

TEST_P(PhysicsBodyLocks, LockedAxesDoNotMove) {
  const LockCase& c = GetParam();
  PhysicsWorld world;
  auto body = world.createBox({0.5f, 0.5f, 0.5f}, 2.0f, at({1, 2, 3}));
  // Set before the locks, so a lock must also stop speed the body already has.
  body->setLinearVelocity({1, 1, 1});
  body->setAngularVelocityDeg({30, 30, 30});
  body->setLinearLock(c.linear);
  body->setAngularLock(c.angular);
  const Vec3 start = body->position();
  for (int i = 0; i < 120; ++i) {
    body->addForce({5, 5, 5});
    // Pushing off centre also turns the body: (0.5, 0.5, 0) x (0, 0, 4) gives a torque of (2, -2,
    // 0).
    body->addForceAtPosition({0, 0, 4}, body->position() + Vec3{0.5f, 0.5f, 0});
    body->addTorque({2, 3, 4});
    world.step(kDt);
  }
  const Vec3 moved = body->position() - start;
  const Vec3 spin = body->angularVelocityDeg();
  // Axes that a check does not cover get a value that passes, so one loop serves every case. With
  // only x locked, lockedMoves is {moved.x, 0, 0} and freeMoves is {1, moved.y, moved.z}.
  const float lockedMoves[] = {c.linear.x ? moved.x : 0, c.linear.y ? moved.y : 0, c.linear.z ? moved.z : 0};
  const float freeMoves[] = {c.linear.x ? 1 : moved.x, c.linear.y ? 1 : moved.y, c.linear.z ? 1 : moved.z};
  const float lockedSpins[] = {c.angular.x ? spin.x : 0, c.angular.y ? spin.y : 0, c.angular.z ? spin.z : 0};
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(lockedMoves[axis], 0.0f, 1e-5f) << "axis " << axis;
    EXPECT_GT(std::fabs(freeMoves[axis]), 0.1f) << "axis " << axis;
    EXPECT_NEAR(lockedSpins[axis], 0.0f, 1e-3f) << "axis " << axis;
  }

  body->setLinearLock(AxisLock::none());  // unlocking frees it again
  // Where y was locked, gravity alone has to get the body moving, as no force is added for this
  // step.
  world.step(kDt);
  EXPECT_NE(body->linearVelocity().y, 0.0f);
}

// The names become part of the test names, where gtest allows only letters, digits and
// underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Axes, PhysicsBodyLocks,
                         testing::Values(LockCase{"PositionX", {true, false, false}, {}},
                                         LockCase{"PositionAll", AxisLock::all(), {}},
                                         LockCase{"PositionYRotationXZ", {false, true, false}, {true, false, true}},
                                         LockCase{"RotationAll", {}, AxisLock::all()}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PhysicsBody, AddForceAcceleratesByForceOverMassForOneStep) {
  PhysicsWorld world;
  world.setGravity({});
  auto body = world.createSphere(0.5f, 4.0f, at({}));
  body->addForce({8, 0, -2});
  world.step(kDt);
  const Vec3 v = body->linearVelocity();
  EXPECT_NEAR(v.x, 8.0f / 4.0f * kDt, 1e-6f);
  EXPECT_NEAR(v.z, -2.0f / 4.0f * kDt, 1e-6f);
  world.step(kDt);  // the force was for one step only
  EXPECT_NEAR(body->linearVelocity().x, v.x, 1e-7f);

  body->setMass(8.0f);
  body->addForce({8, 0, 0});
  world.step(kDt);
  EXPECT_NEAR(body->linearVelocity().x, v.x + 1.0f * kDt, 1e-6f);
}

TEST(PhysicsBody, AddForceActsOverTheWholeStepOfAFastBody) {
  PhysicsWorld world;
  world.setGravity({});
  auto bullet = world.createSphere(0.1f, 2.0f, at({}));
  bullet->setLinearVelocity({0, 0, 200});  // fast enough to be stepped in pieces
  bullet->addForce({0, 6, 0});
  world.step(kDt);
  // One step covers 200 / 120 = 1.67 m, far more than the ball's 0.1 m radius. The force must last
  // through all the pieces, giving 6 / 2 = 3 m/s² for the full step; dropped after the first
  // piece, it would leave y too slow.
  EXPECT_NEAR(bullet->linearVelocity().y, 3.0f * kDt, 1e-6f);
  EXPECT_NEAR(bullet->position().z, 200.0f * kDt, 1e-4f);
}

TEST(PhysicsBody, PoseRoundTripsWithCentreOfMassOffset) {
  PhysicsWorld world;
  engine::BodySettings settings;
  settings.shape = engine::BoxShape{{1, 0.5f, 2}};
  settings.mass = 100;
  settings.centreOfMass = {0, -0.4f, 0.2f};
  settings.pose = {{3, 4, 5}, Quat::euler(10, 20, 30)};
  auto body = world.createBody(settings);
  ASSERT_TRUE(body);
  // position() and rotation() report the body's origin, not its centre of mass, so the pose given
  // must come back unchanged.
  EXPECT_NEAR(engine::distance(body->position(), {3, 4, 5}), 0.0f, 1e-5f);
  EXPECT_NEAR(engine::angleBetween(body->rotation(), settings.pose.rotation), 0.0f, 0.05f);

  // Spinning about the centre of mass moves the origin around it.
  world.setGravity({});
  body->setAngularVelocityDeg({0, 0, 90});
  run(world, 240);
  // At 90 degrees a second, 240 steps is about half a turn. With origin and centre of mass at one
  // point, the position would stay put.
  EXPECT_GT(engine::distance(body->position(), {3, 4, 5}), 0.3f);
}

TEST(PhysicsBody, ShapeCentreOffsetsTheShapeFromTheOrigin) {
  GroundedWorld w;
  engine::BodySettings settings;
  settings.shape = engine::BoxShape{{0.5f, 0.5f, 0.5f}};
  settings.mass = 5;
  settings.shapeCentre = {0, 1, 0};
  // Put at the shape's centre so the box has no reason to tip over.
  settings.centreOfMass = {0, 1, 0};
  settings.pose = at({0, 2, 0});
  auto body = w.world.createBody(settings);
  run(w.world, 360);
  // The box's underside is 1 - 0.5 = 0.5 above the origin, so resting at y = 0 puts the origin at
  // -0.5.
  EXPECT_NEAR(body->position().y, -0.5f, 0.05f);  // the box rests on the ground, a metre above the origin
  EXPECT_NEAR(engine::angleBetween(body->rotation(), Quat::identity()), 0.0f, 1.0f);
}

TEST(PhysicsBody, SameInputsGiveBitIdenticalPositions) {
  auto simulate = [] {
    GroundedWorld w;
    std::vector<std::unique_ptr<engine::PhysicsBody>> bodies;
    for (int i = 0; i < 6; ++i) {
      // Bodies about 1 m high start 1.1 m apart and slightly off centre, so they collide on the
      // way down and small differences between runs can grow.
      const Vec3 p{0.3f * static_cast<float>(i % 2), 1.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i)};
      bodies.push_back(i % 2 ? w.world.createSphere(0.5f, 3.0f, at(p))
                             : w.world.createBox({0.5f, 0.5f, 0.5f}, 5.0f, {p, Quat::euler(0, 15.0f * i, 5)}));
    }
    for (int step = 0; step < 600; ++step) {
      if (step % 50 == 0) bodies[0]->addForce({200, 0, 50});
      w.world.step(kDt);
    }
    std::vector<Vec3> out;
    for (const auto& b : bodies) out.push_back(b->position());
    return out;
  };
  const std::vector<Vec3> first = simulate();
  const std::vector<Vec3> second = simulate();
  ASSERT_EQ(first.size(), second.size());
  // memcmp compares the bits; == on floats would let 0 and -0 pass as equal.
  EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)));
}

TEST(PhysicsBody, OutlivingItsWorldIsHarmless) {
  std::unique_ptr<engine::PhysicsBody> body;
  {
    PhysicsWorld world;
    body = world.createBox({1, 1, 1}, 1.0f, at({0, 1, 0}));
    EXPECT_EQ(world.bodyCount(), 1);
  }
  // The body keeps its own pose once the world is gone, so setting and reading it still work.
  body->setPosition({0, 2, 0});
  body->setKinematic(true);
  body->setEnabled(false);
  body->setEnabled(true);
  EXPECT_EQ(body->position(), (Vec3{0, 2, 0}));
  body.reset();  // nothing to leave; must not touch the gone world
}

struct BadBodyCase {
  const char* name;
  engine::BodySettings settings;
  const char* message;
};

// The default mass is valid, so the shape is the sole thing wrong in the cases that do not pass
// one.
engine::BodySettings withShape(engine::BodyShape shape, float mass = 1.0f) {
  engine::BodySettings s;
  s.shape = std::move(shape);
  s.mass = mass;
  return s;
}

class PhysicsBodyRejects : public testing::TestWithParam<BadBodyCase> {};

TEST_P(PhysicsBodyRejects, BadSettingsLogAnErrorAndCreateNothing) {
  engine::log::CaptureSink log;
  PhysicsWorld world;
  EXPECT_EQ(world.createBody(GetParam().settings), nullptr);
  EXPECT_EQ(world.bodyCount(), 0);
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_TRUE(log.contains(GetParam().message)) << log.lines().back().text;
}

engine::BodySettings nanPose() {
  engine::BodySettings s;
  s.pose.position.y = std::nanf("");
  return s;
}

// FlatHull has the 4 points that the count check asks for, but with every y at 0 they enclose no
// volume, so a separate check must catch it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsBodyRejects,
    testing::Values(BadBodyCase{"NegativeMass", withShape(engine::BoxShape{{1, 1, 1}}, -1.0f), "mass"},
                    BadBodyCase{"FlatBox", withShape(engine::BoxShape{{1, 0, 1}}), "half extents"},
                    BadBodyCase{"ZeroSphere", withShape(engine::SphereShape{0}), "radius"},
                    BadBodyCase{"ShortCapsule", withShape(engine::CapsuleShape{1, 1}), "twice"},
                    BadBodyCase{"ThreePointHull", withShape(engine::ConvexHullShape{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}),
                                "at least 4"},
                    BadBodyCase{"FlatHull",
                                withShape(engine::ConvexHullShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}}),
                                "flat"},
                    BadBodyCase{"NanPosition", nanPose(), "pose"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
