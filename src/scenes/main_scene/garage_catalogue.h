#pragma once
// The garage's catalogue as the main scene and the simple selection screen use it: read once per
// run from assets/vehicles/catalogue.json. A file that cannot be used is logged (file, field,
// problem) and the garage offers the starter car alone, so nothing is sold at a wrong price.
#include "scenes/data/vehicle_catalogue_loader.h"

namespace scenes {

const data::VehicleCatalogue& garageCatalogue();

// What the garage offers when its file cannot be used: vehicle 0, owned by every player.
data::VehicleCatalogue starterOnlyCatalogue();

}  // namespace scenes
