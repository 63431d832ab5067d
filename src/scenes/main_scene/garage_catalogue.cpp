/*
 * Loads the vehicle catalogue on first use and hands out the same object for the rest of the run,
 * with a single-car catalogue in its place when loading fails.
 */
#include "scenes/main_scene/garage_catalogue.h"

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/data/assets_folder.h"

namespace scenes {

data::VehicleCatalogue starterOnlyCatalogue() {
  const CarModelInfo& info = carModelInfo(0);
  data::VehicleCatalogue catalogue;
  catalogue.vehicles.push_back({std::string(info.name), 0, "0", info.bodyColor, {}});
  return catalogue;
}

const data::VehicleCatalogue& garageCatalogue() {
  // The lambda runs once, on the first call, so a failed load is kept too: later calls do not read
  // the file again.
  static const data::VehicleCatalogue catalogue = [] {
    const auto file = data::assetsFolder() / "vehicles" / "catalogue.json";
    data::Result<data::VehicleCatalogue> loaded = data::loadVehicleCatalogue(file);
    if (loaded) return std::move(loaded).value();
    engine::log::error(loaded.error());
    engine::log::error("garage: the catalogue cannot be used; only the starter car is offered");
    return starterOnlyCatalogue();
  }();
  return catalogue;
}

}  // namespace scenes
