// The chase camera behind a car on a flat road, on the real frame loop and physics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Each test builds its own world with a road strip, a car tagged Player and a camera object, then
// plays time forward in sixtieths of a second while holding the car at a chosen speed. After that
// it reads the camera's distance from the car, its height or its field of view. No state passes
// from one test, or one table row, to the next. The camera is first given time to settle at rest,
// because the later readings are compared with that settled state.
struct Chase {
  engine::World world;
  platform::VehicleController* car = nullptr;
  platform::ChaseCamera* chase = nullptr;
  engine::Camera* camera = nullptr;

  Chase() {
    engine::PhysicsSystem::install(world);
    engine::World::BuildScope scope(world);
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = {{-20, 0, -50}, {20, 0, -50}, {20, 0, 8000}, {-20, 0, 8000}};
    // Both triangles are wound so that the cross product of their edges points up (+Y); reversing
    // one would turn that half of the road to face down.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    world.createObject("road").addComponent<engine::MeshCollider>().mesh = mesh;
    SceneObject& c = world.createObject("car");
    c.setTag("Player");
    c.transform().setPosition({0, 1.0f, 0});
    car = &c.addComponent<platform::VehicleController>();
    // Kept above the fastest speed the tests set, 300.
    car->maxSpeed = 400;
    SceneObject& cam = world.createObject("drivekitCamera");
    camera = &cam.addComponent<engine::Camera>();
    chase = &cam.addComponent<platform::ChaseCamera>();
  }
  void run(double seconds, float kmh) {
    for (long i = 0; i < std::lround(seconds * 60); ++i) {
      // Set again before every frame, so drag or slope in the physics step cannot pull the speed
      // away from the one under test. The frame count is rounded: 0.2 s gives 12 frames and 1.0 /
      // 60 gives exactly one.
      car->setCurrentSpeed(kmh);
      world.frame(1.0 / 60);
    }
  }
  float distance() const {
    return engine::distance(chase->transform().position(), car->transform().position());
  }
};

TEST(ChaseCamera, DistanceStaysNearlySteadyAndTheViewWidensWithSpeed) {
  struct Row {
    float kmh;
    float minView, maxView;
  };
  const Row rows[] = {{0, 59, 61}, {50, 61, 65}, {150, 67, 71}, {250, 73, 76}, {300, 77, 79}};
  float nearest = 1e9f, farthest = 0, lastView = 0;
  for (const Row& r : rows) {
    Chase t;
    t.run(0.5, 0);
    t.run(4, r.kmh);
    const float d = t.distance();
    SCOPED_TRACE(testing::Message() << r.kmh << " km/h: " << d << " m, " << t.camera->fieldOfView << " degrees");
    // The standing row is left out, so the 20% limit on distance covers 50 to 300 km/h only. With
    // a nearest reading of 6 m, the farthest would have to stay under 7.2 m.
    if (r.kmh >= 50) {
      nearest = std::min(nearest, d);
      farthest = std::max(farthest, d);
    }
    EXPECT_GE(t.camera->fieldOfView, r.minView);
    EXPECT_LE(t.camera->fieldOfView, r.maxView);
    EXPECT_GT(t.camera->fieldOfView, lastView);
    lastView = t.camera->fieldOfView;
  }
  EXPECT_LT(farthest, nearest * 1.2f) << nearest << " .. " << farthest << " m";
}

TEST(ChaseCamera, NitroPullBackWidensTheViewMoreThanItMovesBack) {
  Chase t;
  t.run(0.5, 0);
  t.run(3, 250);
  const float before = t.distance(), viewBefore = t.camera->fieldOfView;
  t.chase->distance += 5;  // as the nitro booster pulls it back
  t.run(3, 300);
  EXPECT_LT(t.distance(), before * 1.2f);
  // Speed alone cannot pass this: by the ranges in the table above, going from 250 to 300 km/h
  // adds at most 79 - 73 = 6 degrees, so the rest has to come from the longer distance.
  EXPECT_GT(t.camera->fieldOfView, viewBefore + 8);
}

TEST(ChaseCamera, WallBehindTheCarPullsTheCameraInAndItEasesBackOut) {
  Chase t;
  t.run(0.5, 0);
  t.run(1, 0);
  const float free = t.distance();
  // A wall 3 m behind the car, higher than the camera.
  SceneObject* made = nullptr;
  {
    engine::World::BuildScope scope(t.world);  // the body is made at this size
    made = &t.world.createObject("wall");
    // The box is 1 m thick and centred 3.5 m back, so its near face is at 3 m; it reaches from 1 m
    // below the car's origin to 5 m above it.
    made->transform().setPosition(t.car->transform().position() + Vec3{0, 2, -3.5f});
    made->addComponent<engine::BoxCollider>().size = {10, 6, 1};
  }
  SceneObject& wall = *made;
  t.run(0.2, 0);
  const auto* physics = t.world.service<engine::PhysicsWorld>();
  EXPECT_LT(t.distance(), 3.5f);
  // Being close to the car is not enough: a 0.3 m sphere around the camera must also be free of
  // the wall.
  EXPECT_FALSE(physics->overlapsSphere(t.chase->transform().position(), 0.3f));
  wall.setActive(false);
  t.run(2, 0);
  EXPECT_NEAR(t.distance(), free, 0.1f);
}

TEST(ChaseCamera, LandingKickDipsBrieflyAndTheSwitchTurnsItOff) {
  for (const bool on : {true, false}) {
    Chase t;
    t.chase->landingKick = on;
    t.run(2, 0);
    // Height is taken relative to the car, so the car moving on its springs does not count as a
    // dip.
    const auto above = [&t] { return t.chase->transform().position().y - t.car->transform().position().y; };
    const float rest = above();
    t.chase->kick(1);
    float lowest = rest;
    for (int i = 0; i < 30; ++i) {
      // One frame at a time, so the lowest point of a short dip is not stepped over.
      t.run(1.0 / 60, 0);
      lowest = std::min(lowest, above());
    }
    SCOPED_TRACE(on ? "kick on" : "kick off");
    if (on) {
      EXPECT_LT(lowest, rest - 0.3f);
    } else {
      EXPECT_NEAR(lowest, rest, 1e-3f);
    }
    EXPECT_NEAR(above(), rest, 1e-3f);  // over after half a second
  }
}

}  // namespace
