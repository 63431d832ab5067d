/*
 * Reads the car list on first demand, hands the same entries to the game's rules, and maps
 * out-of-range indices to car 0. A failed read still yields one car, so that index stays usable.
 */
#include "scenes/cars/car_catalogue.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/model/car_catalogue.h"
#include "scenes/data/assets_folder.h"

namespace scenes {
namespace {

data::VehicleCatalogue starterOnlyCatalogue() {
  data::VehicleCatalogue catalogue;
  catalogue.vehicles.push_back({"Starter", 0, "0", 0xffffff, {}, {}, {}});
  return catalogue;
}

data::VehicleCatalogue readCatalogue() {
  const auto file = data::assetsFolder() / "vehicles" / "catalogue.json";
  data::Result<data::VehicleCatalogue> loaded = data::loadVehicleCatalogue(file);
  if (loaded) return std::move(loaded).value();
  engine::log::error(loaded.error());
  engine::log::error("cars: the catalogue cannot be used; only a starter car is offered");
  return starterOnlyCatalogue();
}

}  // namespace

const data::VehicleCatalogue& carCatalogue() {
  // Initialised once, even with concurrent first callers. Nothing run inside this lambda may call
  // carCatalogue(), since re-entering a static's initialisation is undefined.
  static const data::VehicleCatalogue catalogue = [] {
    data::VehicleCatalogue c = readCatalogue();
    game::model::installCarCatalogue(c.cars());
    return c;
  }();
  return catalogue;
}

int checkedVehicle(int vehicle, std::string_view context) {
  const size_t listed = carCatalogue().vehicles.size();
  // With one car listed, 0 passes, while -1 and 1 are logged and become 0.
  if (vehicle >= 0 && static_cast<size_t>(vehicle) < listed) return vehicle;
  engine::log::error(
      fmt::format("cars: {}: no car {} (the catalogue lists 0..{}); using car 0", context, vehicle, listed - 1));
  return 0;
}

}  // namespace scenes
