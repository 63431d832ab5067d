// The car as the game sees it: scene components over the physics, stepped by the frame loop.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/vehicle_controller.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::World;

// Counts crossings by the object tagged "Player" alone. The checkpoint box reaches from y = -1 to
// 3 and so cuts through the road, and the tag test keeps contacts other than the car's out of the
// counts.
struct TriggerLog : engine::Component {
  int entered = 0, exited = 0;
  void OnTriggerEnter(SceneObject& other) override { entered += other.compareTag("Player") ? 1 : 0; }
  void OnTriggerExit(SceneObject& other) override { exited += other.compareTag("Player") ? 1 : 0; }
};

// A complete small scene. The world owns the objects, and the raw pointers are shortcuts into it,
// valid as long as this Track lives. Gas takes the whole path a player's finger would: the button,
// then DrivingInputs, then the controller, with run() supplying the frames.
struct Track {
  World world;
  platform::VehicleController* car = nullptr;
  engine::Button* gasButton = nullptr;
  TriggerLog* checkpoint = nullptr;

  Track() {
    engine::PhysicsSystem::install(world);
    engine::World::BuildScope scope(world);
    // A long flat road slab: two triangles, 20 m wide, 4 km long.
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = {{-10, 0, -50}, {10, 0, -50}, {10, 0, 4000}, {-10, 0, 4000}};
    // Both triangles are wound so that cross(second - first, third - first) points up: for 0, 2, 1
    // that is (20, 0, 4050) x (20, 0, 0), which has a positive y. Swapping two indices would turn
    // the road's face down.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    world.createObject("road").addComponent<engine::MeshCollider>().mesh = mesh;

    SceneObject& cp = world.createObject("checkpoint0");
    cp.setTag("checkpoint");
    // With the size below, the box covers z = 59 to 61 and x = -10 to 10, the full width of the
    // road, so the car cannot drive round it.
    cp.transform().setPosition({0, 1, 60});
    auto& box = cp.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {20, 4, 2};
    checkpoint = &cp.addComponent<TriggerLog>();

    SceneObject& c = world.createObject("car");
    c.setTag("Player");
    c.transform().setPosition({0, 1.0f, 0});
    car = &c.addComponent<platform::VehicleController>();
    car->maxSpeed = 120;

    auto& canvas = engine::ui::makeCanvas(world, "DrivekitCanvas");
    gasButton = &engine::ui::makeButton(canvas.gameObject(), "Gas", engine::ui::Layout::at({1, 0}, {150, 150}), "GAS");
    auto& inputs = canvas.gameObject().addComponent<platform::DrivingInputs>();
    inputs.gas = gasButton->handle<engine::Button>();
  }
  // Runs whole frames of 1/60 s and drops any fraction: run(0.5) is 30 frames.
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.frame(1.0 / 60);
  }
};

TEST(VehicleControllerTest, GasButtonDrivesTheCarToItsTopSpeedThroughACheckpoint) {
  Track t;
  t.run(0.5);  // settle on the wheels
  EXPECT_TRUE(t.car->anyWheelGrounded());
  // The button is not released in this test, so the gas stays down through the lower limit further
  // on as well.
  t.gasButton->press(7);
  t.run(20);
  EXPECT_NEAR(t.car->currentSpeed(), 120, 6);
  // The transform follows the chassis, and the checkpoint saw the car once each way.
  EXPECT_GT(t.car->transform().position().z, 200);
  EXPECT_EQ(t.checkpoint->entered, 1);
  EXPECT_EQ(t.checkpoint->exited, 1);

  // The car must lose about half its speed with the gas still held, so a limit that merely stopped
  // further acceleration would fail here.
  t.car->maxSpeed = 60;  // a new limit at run time takes effect
  t.run(6);
  EXPECT_NEAR(t.car->currentSpeed(), 60, 4);
}

TEST(VehicleControllerTest, DrawnWheelsKeepTheirGroundContact) {
  Track t;
  // The wheels are children of the car and are moved while the physics runs, which must not
  // disturb the contact that the controller reports.
  for (int i = 0; i < platform::kWheelCount; ++i)
    t.car->wheels[static_cast<size_t>(i)] = t.world.createObject("wheel" + std::to_string(i), &t.car->gameObject()).handle();
  t.run(1);  // every frame places the wheels after the physics
  for (platform::Wheel w : {platform::Wheel::FL, platform::Wheel::FR, platform::Wheel::RL, platform::Wheel::RR})
    EXPECT_TRUE(t.car->wheelGrounded(w));
}

TEST(VehicleControllerTest, NoControlOrDisabledControllerIgnoresTheDriver) {
  Track t;
  t.car->canControl = false;
  t.gasButton->press(7);
  t.run(3);
  EXPECT_NEAR(t.car->currentSpeed(), 0, 0.5);
  t.car->canControl = true;
  // No frame runs between giving control back and disabling the controller, so each switch is
  // tested alone with the gas already down.
  t.car->setEnabled(false);
  t.run(2);
  EXPECT_NEAR(t.car->currentSpeed(), 0, 0.5);
  t.car->setEnabled(true);
  // The button is still held from before: the car must pull away without a new press, once both
  // switches are on.
  t.run(2);
  EXPECT_GT(t.car->currentSpeed(), 10);
}

TEST(VehicleControllerTest, KinematicCarHoldsStillAndHiddenCarLeavesTheWorld) {
  Track t;
  t.car->setKinematic(true);
  // The car is put in mid-air, so a second of gravity would show at once if the body were still
  // dynamic.
  t.car->moveTo({0, 5, 10}, engine::Quat::identity());
  t.run(1);
  EXPECT_NEAR(t.car->transform().position().y, 5, 1e-3);
  t.car->setKinematic(false);
  t.run(2);
  EXPECT_LT(t.car->transform().position().y, 2);  // fell back onto the road
  t.car->gameObject().setActive(false);
  // Six frames give the deactivated object time to take its body out of the simulation.
  t.run(0.1);
  EXPECT_FALSE(t.car->body()->enabled());
}

}  // namespace
