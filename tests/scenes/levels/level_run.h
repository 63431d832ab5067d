#pragma once
// One level, built from its file into a level root, with a plain test car at the spawn point
// driven by the autopilot through the on-screen inputs, on the real frame loop and physics, and
// the chase camera following it, checked every frame.
// The car's first 6 seconds are locked, as in the game; the speed-zone rules of the game's car
// handler, the nitro booster and the hurdle spinner are stood in for, so a level that only works
// without them is caught.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/autopilot/autopilot.h"
#include "scenes/cars/car_template.h"
#include "scenes/data/level_loader.h"
#include "scenes/track/hurdle_spec.h"
#include "scenes/track/track_builder.h"

namespace level_test {

inline constexpr float kControlLock = 6;  // seconds, as the level controller holds the car

// Stands in for the game's obstacle spinner: turns each hurdle by its speed every frame.
struct HurdleSpinner : engine::Component {
  void Update() override {
    for (scenes::HurdleSpec* h : world().findComponents<scenes::HurdleSpec>())
      h->transform().rotate({0, h->speed, 0});
  }
};

// Stands in for the game's nitro booster: a held nitro button raises vehicle 0's top speed and
// torque, letting go restores them.
struct NitroStandIn : engine::Component {
  bool held = false;
  void Update() override {
    const platform::DrivingInputs* in = platform::DrivingInputs::instance.get();
    auto* car = gameObject().getComponent<platform::VehicleController>();
    if (in == nullptr || car == nullptr || in->nitroHeld() == held) return;
    held = in->nitroHeld();
    car->maxSpeed = held ? 260 : 240;
    car->maxEngineTorque = held ? 4500 : 3500;
  }
};

// What the car ran into, in order, and the game's speed-zone rules.
struct RunRecorder : engine::Component {
  std::vector<std::string> entered;
  std::optional<double> finishedAt;
  std::optional<double> failedAt;
  void OnTriggerEnter(engine::SceneObject& other) override {
    const double now = world().time().time;
    entered.push_back(other.tag() == "Untagged" ? other.name() : other.tag());
    if (other.compareTag("Finish") && !finishedAt) finishedAt = now;
    if (other.compareTag("gameover") && !failedAt && !finishedAt) failedAt = now;
    auto* car = gameObject().getComponent<platform::VehicleController>();
    if (car == nullptr) return;
    if (other.name() == "TriggerEnter") {
      car->maxSpeed = 600;
      car->maxEngineTorque = 2500;
    }
    if (other.name() == "TriggerExit") {
      car->maxSpeed = 40;
      car->maxEngineTorque = 3000;
    }
  }
};

// A box body on four wheel objects: the stand-in for the garage's cars, with vehicle 0's stats.
inline engine::SceneObject& plainCar(engine::World& w, const engine::SceneObject& spawn) {
  engine::SceneObject& car = w.createObject("TestCar");
  car.setTag("Player");
  car.transform().setPosition(spawn.transform().position());
  car.transform().setRotation(spawn.transform().rotation());
  auto& vc = car.addComponent<platform::VehicleController>();
  vc.maxSpeed = 240;
  vc.maxEngineTorque = 3500;
  vc.steerAngle = 30;
  vc.canControl = false;
  for (size_t i = 0; i < vc.wheels.size(); ++i) vc.wheels[i] = w.createObject("Wheel" + std::to_string(i), &car).handle();
  return car;
}

inline void drivingButtons(engine::World& w) {
  auto& canvas = engine::ui::makeCanvas(w, "DrivekitCanvas");
  auto& inputs = canvas.gameObject().addComponent<platform::DrivingInputs>();
  const auto button = [&](const char* name, float x) {
    return engine::ui::makeButton(canvas.gameObject(), name, engine::ui::Layout::at({x, 0}, {120, 120}), name)
        .handle<engine::Button>();
  };
  inputs.gas = button("Gas", 1);
  inputs.brake = button("Brake", 0.8f);
  inputs.left = button("Left", 0);
  inputs.right = button("Right", 0.2f);
  inputs.nitro = button("NOS", 0.9f);
}

enum class TestCar { Plain, Vehicle0 };

struct LevelRun {
  explicit LevelRun(scenes::LaidOutLevel data, TestCar kind = TestCar::Plain)
      : level(std::move(data)),
        carKind(kind),
        harness(engine::SceneList({{"LevelRun", [this](engine::World& w) { build(w); }}})) {
    harness.load("LevelRun");
  }

  void build(engine::World& w) {
    engine::SceneObject& root = w.createObject("Level");
    root.setActive(false);
    scenes::buildTrack(w, root, level);
    root.setActive(true);
    drivingButtons(w);
    engine::SceneObject* spawn = w.find("SpawnPoint");
    ASSERT_NE(spawn, nullptr);
    engine::SceneObject& c = carKind == TestCar::Plain
                                 ? plainCar(w, *spawn)
                                 : w.instantiate(scenes::carTemplate(0), spawn->transform().position(),
                                                 spawn->transform().rotation());
    car = c.getComponent<platform::VehicleController>();
    car->maxSpeed = 240;
    car->maxEngineTorque = 3500;
    car->steerAngle = 30;
    car->canControl = false;
    recorder = &c.addComponent<RunRecorder>();
    c.addComponent<NitroStandIn>();
    w.createObject("HurdleSpinner").addComponent<HurdleSpinner>();
    autopilot = &c.addComponent<scenes::Autopilot>();
    engine::SceneObject& cam = w.createObject("drivekitCamera");
    camera = &cam.addComponent<engine::Camera>();
    chase = &cam.addComponent<platform::ChaseCamera>();
  }

  // Where the chase camera went wrong: inside something solid, or with its view of the car cut
  // by something solid, or with the car outside its view.
  struct CameraFaults {
    int inside = 0, blocked = 0, carOutOfView = 0;
    engine::Vec3 firstAt{};
    double firstTime = -1;
  };
  void checkCamera() {
    const engine::World& w = harness.world();
    if (w.time().time < kControlLock) return;  // the car is still dropping onto its wheels
    const auto* physics = w.service<engine::PhysicsWorld>();
    const engine::Vec3 at = chase->transform().position();
    const engine::Vec3 carAt = car->transform().position();
    engine::RaycastOptions options;
    options.ignore = car->body();
    const bool inside = physics->overlapsSphere(at, camera->nearClip, options);
    const bool blocked = physics->raycast(carAt + engine::Vec3::up() * 1.2f, at, options).has_value();
    const engine::Vec3 toCar = engine::normalize(carAt - at);
    const bool outOfView =
        engine::dot(toCar, chase->transform().forward()) < std::cos(0.5f * camera->fieldOfView * engine::kDegToRad);
    cameraFaults.inside += inside ? 1 : 0;
    cameraFaults.blocked += blocked ? 1 : 0;
    cameraFaults.carOutOfView += outOfView ? 1 : 0;
    if ((inside || blocked || outOfView) && cameraFaults.firstTime < 0) {
      cameraFaults.firstTime = w.time().time;
      cameraFaults.firstAt = at;
    }
  }

  // Drives until the finish, a game-over volume or the time limit (game seconds since the start).
  void drive(double limit) {
    engine::World& w = harness.world();
    while (w.time().time < limit && !recorder->finishedAt && !recorder->failedAt) {
      if (w.time().time >= kControlLock) car->canControl = true;
      harness.frames(1);
      checkCamera();
    }
  }

  scenes::LaidOutLevel level;
  TestCar carKind;
  engine::Harness harness;
  platform::VehicleController* car = nullptr;
  RunRecorder* recorder = nullptr;
  scenes::Autopilot* autopilot = nullptr;
  engine::Camera* camera = nullptr;
  platform::ChaseCamera* chase = nullptr;
  CameraFaults cameraFaults;
};

inline std::string levelPath(scenes::LevelFamily family, int index) {
  return std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + scenes::data::levelFileName(family, index);
}

}  // namespace level_test
