#pragma once
// The garage's catalogue (assets/vehicles/catalogue.json): the cars on sale in order of vehicle
// index, each with its name, the car model shown on the stand, its coin price as text, the colour
// of its thumbnail and, for the star cars 2, 4 and 7 only, the star text of its badge.
//
//   { "vehicles": [
//       {"name": "Pebble", "model": 0, "price": "0", "thumbnailColor": "#F4C20D"},
//       {"name": "Boulder", "model": 2, "price": "6000", "thumbnailColor": "#D9661E", "starText": "20"},
//       ... ] }
//
// Only cars with stats can be listed (at most ten, vehicles 0..9); vehicle 0 is the car every
// player owns. Every problem reads "<file>: <field>: <problem>", all of them at once.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/data/json_reader.h"

namespace scenes::data {

struct CatalogueVehicle {
  std::string name;
  int model = 0;                  // scenes::carShowroomTemplate(model)
  std::string price;              // decimal coins, shown as is
  std::uint32_t thumbnailColor = 0;  // 0xRRGGBB
  std::string starText;           // the star cars' badge text; empty for the others
};

struct VehicleCatalogue {
  std::vector<CatalogueVehicle> vehicles;  // index = vehicle index

  // The star texts in the order the garage lists them (vehicles 2, 4, 7), for those listed.
  std::vector<std::string> carStars() const;
  std::vector<std::string> prices() const;
};

Result<VehicleCatalogue> loadVehicleCatalogue(const std::filesystem::path& file);
// sourceName names the text in error lines.
Result<VehicleCatalogue> parseVehicleCatalogue(std::string_view text, std::string sourceName);

}  // namespace scenes::data
