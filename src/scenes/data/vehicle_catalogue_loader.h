#pragma once
// The cars (assets/vehicles/catalogue.json), in order of vehicle index: each entry is the whole
// car as data, its name, the car model shown and driven, its coin price as text, its colour (the
// body's paint before the player repaints it, and its thumbnail's), for a star car the stars its
// purchase needs and the text of its badge, the engine torque of a nitro press, the achievement
// its purchase unlocks (if any), and its four stats: the first-run value, price, range text and
// bar fill, and what each of the four upgrade steps stores.
//
//   { "vehicles": [
//       {"name": "Pebble", "model": 0, "price": "0", "color": "#F4C20D",
//        "boostTorque": 4500,                        (and "stars": 20, "starText": "20", "achievement": 7)
//        "stats": {
//          "speed": {"value": 240, "price": 300, "text": "200 - 210", "fill": 0.25, "steps": [
//            {"value": 250, "priceIncrease": 200, "text": "250 - 260"}, ... four steps ]},
//          "nitro": {...}, "accel": {...}, "steering": {...} }},
//       ... ] }
//
// "value" is the driving value: top speed ("speed"), top speed under nitro ("nitro"), engine
// torque ("accel"), all whole numbers, and the steer angle in degrees ("steering"); each step's
// is above the one before it. A step's "priceIncrease" is added to the price of the next step.
// "measured" (optional, on the first-run value and on each step) is the figure the car shows
// with that value, measured in its physics: the top speed in km/h for "speed", the seconds from
// 0 to 100 km/h for "accel" (tests/scenes/cars/car_figures_test.cpp measures and checks them).
//
// "handling" (optional, each field optional) is the car's own character over its model's build:
//   "handling": {"mass": 1050, "grip": 1.5, "drag": 1.2, "drivePull": 2.5, "drivePower": 100,
//                "steerRate": 5.0}
// mass in kg, grip per newton of wheel load, drag the m/s^2 of coasting, drivePull the newtons of
// low-speed pull and drivePower the watts per unit of engine torque, steerRate in steer sweeps per
// second (scenes/cars/car_tune.h).
//
// At most ten cars (vehicles 0..9: the profile keeps stats for those); vehicle 0 is the car every
// player owns. Every problem reads "<file>: <field>: <problem>", all of them at once.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/car_catalogue.h"
#include "scenes/cars/car_tune.h"
#include "scenes/data/json_reader.h"

namespace scenes::data {

struct CatalogueVehicle {
  std::string name;
  int model = 0;              // scenes::carDesign(model)
  std::string price;          // decimal coins, shown as is
  std::uint32_t color = 0;    // 0xRRGGBB
  std::string starText;       // the star cars' badge text; empty for the others
  game::model::CarEntry car;  // what the game's rules read
  CarTune tune;               // laid over the model's physics build
};

struct VehicleCatalogue {
  std::vector<CatalogueVehicle> vehicles;  // index = vehicle index

  // The star cars' badge texts, in vehicle order (the garage lists them so).
  std::vector<std::string> carStars() const;
  std::vector<std::string> prices() const;
  // Every vehicle's entry for the game's rules; vehicles the catalogue does not list read 0.
  game::model::CarCatalogue cars() const;
};

Result<VehicleCatalogue> loadVehicleCatalogue(const std::filesystem::path& file);
// sourceName names the text in error lines.
Result<VehicleCatalogue> parseVehicleCatalogue(std::string_view text, std::string sourceName);

}  // namespace scenes::data
