// The figures the garage shows beside the range texts are measured in the real car physics: the
// catalogue keeps them, and this test drives every car and step again to check they still hold.
// After a change to the physics or the cars, print what they measure now:
//   CAR_FIGURES_PRINT=1 test_scenes_cars --gtest_filter='CarFigures*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/garage/price_text.h"
#include "game/model/driving_values.h"
#include "scenes/cars/car_catalogue.h"
#include "support/car_figures_drive.h"

namespace {

using game::profile::Stat;
namespace model = game::model;

constexpr float kKmhTolerance = 1.0f;
constexpr float kSecondsTolerance = 0.05f;
// The least a dearer car gains on the 0-100 km/h sprint, at first-run values, to feel quicker.
constexpr float kRankMargin = 0.1f;

TEST(CarFigures, TheKeptFiguresMatchTheCarPhysicsAndEveryStepImprovesItsOwn) {
  const bool print = std::getenv("CAR_FIGURES_PRINT") != nullptr;
  const auto& cars = scenes::carCatalogue().vehicles;
  std::printf("%-8s %-38s %s\n", "car", "top speed km/h by speed step 0..4", "0-100 km/h s by accel step 0..4");
  for (int v = 0; v < static_cast<int>(cars.size()); ++v) {
    const auto& car = cars[static_cast<std::size_t>(v)];
    SCOPED_TRACE(car.name);
    std::string top, sprint;
    const scenes::CarRig rig = scenes::carRig(scenes::carDesign(car.model), car.tune);
    for (int k = 0; k <= model::kUpgradeSteps; ++k) {
      // Each stat's figure with the other stats at their first-run values.
      const car_figures::Figures bySpeed = car_figures::measure(rig, model::stepValue(Stat::Speed, v, k),
                                                                model::stepValue(Stat::Accel, v, 0));
      const car_figures::Figures byAccel = car_figures::measure(rig, model::stepValue(Stat::Speed, v, 0),
                                                                model::stepValue(Stat::Accel, v, k));
      char cell[32];
      std::snprintf(cell, sizeof cell, " %6.1f", bySpeed.topSpeedKmh);
      top += cell;
      std::snprintf(cell, sizeof cell, " %5.2f", byAccel.zeroTo100s);
      sprint += cell;
      if (print) continue;
      EXPECT_NEAR(model::measuredFigure(Stat::Speed, v, k), bySpeed.topSpeedKmh, kKmhTolerance) << "speed step " << k;
      EXPECT_NEAR(model::measuredFigure(Stat::Accel, v, k), byAccel.zeroTo100s, kSecondsTolerance) << "accel step " << k;
      if (k > 0) {
        EXPECT_GT(model::measuredFigure(Stat::Speed, v, k), model::measuredFigure(Stat::Speed, v, k - 1)) << "step " << k;
        EXPECT_LE(model::measuredFigure(Stat::Accel, v, k), model::measuredFigure(Stat::Accel, v, k - 1)) << "step " << k;
      }
    }
    std::printf("%-8s %-38s %s\n", car.name.c_str(), top.c_str(), sprint.c_str());
  }
}

// What a car costs decides how quick it is: every dearer car reaches 100 km/h sooner than each
// cheaper one, and a star car sooner than the coin cars priced at or below it.
TEST(CarFigures, DearerCarsReachOneHundredSoonerByAClearMargin) {
  const auto& cars = scenes::carCatalogue().vehicles;
  ASSERT_GE(cars.size(), 2u);
  struct Ranked {
    int v;
    int coins;
    int stars;
    float sprint;
  };
  std::vector<Ranked> ranked;
  for (int v = 0; v < static_cast<int>(cars.size()); ++v) {
    const auto& car = cars[static_cast<std::size_t>(v)];
    ranked.push_back({v, game::parsePriceText(car.price).value_or(-1), car.car.starsNeeded,
                      model::measuredFigure(Stat::Accel, v, 0)});
    EXPECT_GT(ranked.back().sprint, 0) << car.name << ": no 0-100 km/h figure kept";
  }
  for (const Ranked& cheap : ranked)
    for (const Ranked& dear : ranked) {
      const bool dearer = dear.coins > cheap.coins || (dear.coins == cheap.coins && dear.stars > cheap.stars);
      if (!dearer) continue;
      EXPECT_LE(dear.sprint, cheap.sprint - kRankMargin)
          << cars[static_cast<std::size_t>(dear.v)].name << " (" << dear.sprint << " s) against "
          << cars[static_cast<std::size_t>(cheap.v)].name << " (" << cheap.sprint << " s)";
    }
}

}  // namespace
