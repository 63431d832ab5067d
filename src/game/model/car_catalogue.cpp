/*
 * Holds the one shared copy of the car data and answers lookups into it. Installing copies the
 * whole table and raises a flag; reads before that still get a valid, zeroed table.
 */
#include "game/model/car_catalogue.h"

#include <atomic>

#include "engine/core/log.h"

namespace game::model {
namespace {

CarCatalogue& installed() {
  static CarCatalogue cars;
  return cars;
}
std::atomic<bool> isInstalled{false};

}  // namespace

void installCarCatalogue(const CarCatalogue& cars) {
  installed() = cars;
  isInstalled = true;
}

const CarCatalogue& carCatalogue() {
  static std::atomic<bool> warned{false};
  // exchange returns the previous value, so only the first early read logs the error.
  if (!isInstalled && !warned.exchange(true))
    engine::log::error("garage: the cars were read before the car data was installed; every stat reads 0");
  return installed();
}

const CarEntry* carEntry(int v) {
  if (v < 0 || v >= profile::kVehicleCount) return nullptr;
  return &carCatalogue()[static_cast<std::size_t>(v)];
}

const StatStart& firstRunStat(profile::Stat s, int v) {
  return carCatalogue()[static_cast<std::size_t>(v)].stats[static_cast<std::size_t>(s)].start;
}

const UpgradeRow& upgradeRow(profile::Stat s, int v) {
  return carCatalogue()[static_cast<std::size_t>(v)].stats[static_cast<std::size_t>(s)].steps;
}

std::optional<std::size_t> starCarIndex(int v) {
  const CarEntry* car = carEntry(v);
  if (car == nullptr || car->starsNeeded <= 0) return std::nullopt;
  std::size_t before = 0;
  // Counts the star cars before v: if cars 2, 5 and 7 need stars, car 7 gets index 2.
  for (int i = 0; i < v; ++i)
    if (carCatalogue()[static_cast<std::size_t>(i)].starsNeeded > 0) ++before;
  return before;
}

}  // namespace game::model
