// Off the road is slower, by the amounts the level's data gives: a car coasting on the ground
// loses the ground's share of its speed per second on top of what it loses on the road, and a
// car with the gas held is slower on grass than on asphalt.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/levels/level_run.h"

namespace {

using engine::Quat;
using engine::Vec3;

scenes::LevelData fieldBeside(float grassDrag) {
  scenes::LevelData d;
  d.file = "field";
  d.family = scenes::LevelFamily::Racing;
  d.setting = scenes::LevelSetting::City;  // grass ground
  d.width = 12;
  d.elevation = 0.3f;  // as the racing levels: the road stands on the ground
  d.barriers = false;
  scenes::PieceSpec straight;
  straight.length = 600;
  d.pieces = {straight};
  d.spawn = {20, 0};
  d.finish = {590, 0};
  d.surfaces.grass.rollingDrag = grassDrag;
  return d;
}

// The share of its speed a car coasting from `kmh` keeps over `seconds`, on the road (x = 0) or
// on the field beside it. One level run at a time: the driving inputs are the scene's one instance.
float coastedSpeed(const scenes::LevelData& level, bool onGrass, float kmh, float seconds) {
  level_test::LevelRun run(scenes::layOutLevel(level));
  run.autopilot->setEnabled(false);
  run.harness.frames(30);
  run.car->setKinematic(true);
  run.car->moveTo({onGrass ? 60.0f : 0.0f, onGrass ? 0.6f : 1.3f, 100}, Quat::identity());
  run.car->setKinematic(false);
  run.car->setCurrentSpeed(kmh);
  run.harness.frames(10);  // settled on the wheels
  const float from = run.car->currentSpeed();
  run.harness.frames(static_cast<int>(seconds * 60));
  return run.car->currentSpeed() / from;
}

TEST(SurfaceDragTest, GroundTakesItsShareOfTheSpeedPerSecond) {
  for (const float drag : {0.5f, 1.0f}) {
    const float onRoad = coastedSpeed(fieldBeside(drag), false, 60, 1.0f);
    const float onGrass = coastedSpeed(fieldBeside(drag), true, 60, 1.0f);
    // Per second the ground keeps (1 - drag / 60 per frame)^60 of the speed, about e^-drag.
    EXPECT_NEAR(onGrass / onRoad, std::exp(-drag), 0.06f) << "rolling drag " << drag;
  }
}

TEST(SurfaceDragTest, FullGasIsSlowerOnGrassThanOnAsphalt) {
  const scenes::LevelData level = fieldBeside(scenes::SurfaceTable{}.grass.rollingDrag);
  float top[2] = {0, 0};
  for (const bool grass : {false, true}) {
    level_test::LevelRun run(scenes::layOutLevel(level));
    run.autopilot->setEnabled(false);
    run.car->canControl = true;
    run.harness.frames(30);
    run.car->setKinematic(true);
    run.car->moveTo({grass ? 60.0f : 0.0f, 1.3f, 50}, Quat::identity());
    run.car->setKinematic(false);
    auto* inputs = platform::DrivingInputs::instance.get();
    ASSERT_NE(inputs, nullptr);
    inputs->setAnalogPedals(1, 0);
    inputs->setAnalogSteer(0);
    run.harness.frames(8 * 60);
    top[grass ? 1 : 0] = run.car->currentSpeed();
  }
  EXPECT_GT(top[0], 150.0f);
  EXPECT_LT(top[1], top[0] * 0.5f) << "grass " << top[1] << " km/h, asphalt " << top[0] << " km/h";
}

}  // namespace
