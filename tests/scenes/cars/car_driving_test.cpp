// Every model on a flat road with the real physics: it settles on its four wheels where its
// model says (so the body is drawn at the right height and the wheels touch the road), then
// drives straight ahead under full gas without tipping over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "car_test_world.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/cars/car_design.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/cars/car_physics.h"
#include "scenes/cars/car_template.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr std::array<const char*, 4> kWheels{"FL", "FR", "RL", "RR"};

float upright(const SceneObject& car) { return (car.transform().rotation() * Vec3::up()).y; }

TEST(CarDriving, EveryModelSettlesOnItsWheelsAndDrivesStraightUnderGas) {
  for (int v = 0; v < scenes::kCarModelCount; ++v) {
    SCOPED_TRACE("vehicle " + std::to_string(v));
    cars_test::CarWorld w;
    platform::DrivingInputs* inputs = nullptr;
    {
      const engine::World::BuildScope scope(w.world);
      inputs = &w.world.createObject("Drivekit").addComponent<platform::DrivingInputs>();
    }
    const scenes::CarRig rig = scenes::carRig(scenes::carDesign(v));
    SceneObject& car = w.world.instantiate(scenes::carTemplate(v), {0, rig.restingHeight + 0.3f, 0},
                                           engine::Quat::identity());
    auto& controller = *car.getComponent<platform::VehicleController>();
    controller.maxEngineTorque = 3500;
    controller.maxSpeed = 240;

    w.run(1.0);
    for (int i = 0; i < platform::kWheelCount; ++i)
      EXPECT_TRUE(controller.wheelGrounded(static_cast<platform::Wheel>(i))) << kWheels[static_cast<std::size_t>(i)];
    EXPECT_GT(upright(car), 0.99f);
    // At rest the car stands as drawn: chassis at its resting height, tyres on the road.
    EXPECT_NEAR(car.transform().position().y, rig.restingHeight, 0.04f);
    for (const char* name : kWheels) {
      const SceneObject* wheel = cars_test::child(car, name);
      ASSERT_NE(wheel, nullptr);
      EXPECT_NEAR(wheel->transform().position().y, rig.description.wheelRadius, 0.03f) << name;
    }

    inputs->setAnalogPedals(1, 0);
    w.run(5.0);
    EXPECT_GT(controller.currentSpeed(), 50.0f);
    EXPECT_GT(upright(car), 0.95f);
    EXPECT_LT(std::fabs(car.transform().position().x), 1.0f) << "drifted off the straight";
    EXPECT_GT(car.transform().position().z, 30.0f);
  }
}

}  // namespace
