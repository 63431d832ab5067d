// Every car of the garage, with its own handling at first-run values, in the real level scenes
// under a typical human-model driver: each finishes the first racing and stunt levels, no later
// than the free car and with no more recoveries, though the dearer cars pull far harder.
#include <gtest/gtest.h>

#include <string>

#include "scenes/cars/car_catalogue.h"
#include "support/human_driver.h"
#include "support/level_session.h"

namespace {

using level_session::Map;

constexpr double kLimit = 130;     // game seconds: well past one star's time
constexpr double kTypical = 0.25;  // seconds between two looks of the driver

struct Course {
  Map map;
  int index;  // 0-based level
};

level_session::Outcome driveCar(const Course& c, int vehicle) {
  level_session::Session run(c.map, c.index, vehicle);
  return run.drive(human_driver::HumanDriver{kTypical}, kLimit);
}

TEST(EveryCarDrives, EachCarFinishesTheFirstLevelsNoWorseThanTheFreeCar) {
  const auto& cars = scenes::carCatalogue().vehicles;
  for (const Course c : {Course{Map::Racing, 0}, Course{Map::Stunt, 0}}) {
    SCOPED_TRACE(level_session::mapName(c.map, c.index));
    const level_session::Outcome free = driveCar(c, 0);
    ASSERT_TRUE(free.finished) << "the free car";
    for (int v = 1; v < static_cast<int>(cars.size()); ++v) {
      SCOPED_TRACE(cars[static_cast<std::size_t>(v)].name);
      const level_session::Outcome o = driveCar(c, v);
      EXPECT_TRUE(o.finished) << (o.failed ? "failed" : "ran out of time");
      EXPECT_LE(o.finishSeconds, free.finishSeconds);
      EXPECT_LE(o.recoveries, free.recoveries);
    }
  }
}

}  // namespace
