#pragma once
// The cars of this run: the catalogue (assets/vehicles/catalogue.json) read once, on first use.
// That first read also installs the cars' entries for the game's rules (game/model/car_catalogue.h), so the game
// reads it at start, before any scene is built. A catalogue that cannot be read (the start-up
// check stops the game first) leaves one starter car with no stats, and error lines.
#include "scenes/data/vehicle_catalogue_loader.h"

namespace scenes {

const data::VehicleCatalogue& carCatalogue();

// The index itself when the catalogue lists it; otherwise an error line naming `context`, and 0.
int checkedVehicle(int vehicle, std::string_view context);

}  // namespace scenes
