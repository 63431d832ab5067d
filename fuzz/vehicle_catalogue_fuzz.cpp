// The cars' catalogue loader on any text: no crash, every problem names the file, and an
// accepted catalogue lists only cars the garage can sell, each with four stats of four steps.
#include "fuzz_check.h"
#include "game/garage/price_text.h"
#include "game/profile/profile_keys.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/data/vehicle_catalogue_loader.h"

// A broken property aborts inside fuzz::check, so returning 0 means the input was either refused
// with well-formed problem lines or accepted with every property below intact.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::parseVehicleCatalogue(fuzz::asText(data, size), "catalogue.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "catalogue.json");
    return 0;
  }
  const auto& cars = r->vehicles;
  fuzz::check(!cars.empty() && cars.size() <= static_cast<size_t>(game::profile::kVehicleCount),
              "an accepted catalogue lists no cars or cars without stats");
  for (const auto& car : cars) {
    fuzz::check(!car.name.empty(), "a car without a name");
    fuzz::check(car.model >= 0 && car.model < scenes::kCarModelCount, "a car model out of range", car.name);
    fuzz::check(game::parsePriceText(car.price).has_value(), "a price that is not a number", car.price);
    // Colours are packed into 24 bits, two hex digits a channel, so a set bit above them would
    // belong to no channel.
    fuzz::check(car.color <= 0xFFFFFF, "a colour beyond #FFFFFF", car.name);
    fuzz::check(car.car.boostTorque > 0, "a car without a nitro torque", car.name);
    // Compares two yes/no answers, so both must be present or both absent: starsNeeded 3 with an
    // empty starText gives true == false and aborts, while 0 with an empty text passes.
    fuzz::check((car.car.starsNeeded > 0) == !car.starText.empty(), "stars without a badge text, or a text without stars", car.name);
    for (const auto& stat : car.car.stats) {
      fuzz::check(stat.start.fillBar >= 0 && stat.start.fillBar <= 1, "a bar fill outside 0..1", car.name);
      fuzz::check(stat.start.coins >= 0 && !stat.start.text.empty(), "a first price below 0 or no range text", car.name);
      // The length of value also bounds the reads of priceIncrease and rangeText, so the three
      // must stay equally long. A step may cost nothing extra, but its value must be above 0.
      for (std::size_t n = 0; n < stat.steps.value.size(); ++n)
        fuzz::check(stat.steps.value[n] > 0 && stat.steps.priceIncrease[n] >= 0 && !stat.steps.rangeText[n].empty(),
                    "a step without a value, price or text", car.name);
    }
  }
  return 0;
}
