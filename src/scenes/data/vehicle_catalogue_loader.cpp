#include "scenes/data/vehicle_catalogue_loader.h"

#include <cctype>
#include <cstdlib>

#include "game/garage/price_text.h"
#include "game/garage/star_cars.h"
#include "game/profile/profile_keys.h"
#include "scenes/cars/car_model_info.h"

namespace scenes::data {

namespace {

constexpr size_t kMaxListed = game::profile::kVehicleCount;  // cars without stats could not move

// "#RRGGBB"; nullopt for anything else.
std::optional<std::uint32_t> parseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  for (size_t i = 1; i < text.size(); ++i)
    if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return std::nullopt;
  return static_cast<std::uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
}

CatalogueVehicle readVehicle(ObjectReader& entry, int index) {
  CatalogueVehicle v;
  v.name = entry.requireString("name").value_or("");
  if (entry.has("name") && v.name.empty()) entry.problem("name", "must not be empty");
  v.model = entry.requireInt("model", {0, kCarModelCount - 1}).value_or(0);
  if (const auto price = entry.requireString("price")) {
    v.price = *price;
    if (!game::parsePriceText(v.price)) entry.problem("price", "'" + v.price + "' is not a whole number of coins");
  }
  if (const auto color = entry.requireString("thumbnailColor")) {
    if (const auto rgb = parseColor(*color))
      v.thumbnailColor = *rgb;
    else
      entry.problem("thumbnailColor", "'" + *color + "' is not a colour written #RRGGBB");
  }
  const bool starCar = game::starCarIndex(index).has_value();
  if (starCar) {
    v.starText = entry.requireString("starText").value_or("");
    if (entry.has("starText") && v.starText.empty()) entry.problem("starText", "must not be empty");
  } else if (entry.has("starText")) {
    entry.problem("starText", "only vehicles 2, 4 and 7 need stars");
    entry.getString("starText");
  }
  entry.rejectUnknownKeys();
  return v;
}

Result<VehicleCatalogue> read(Result<JsonReader> reader) {
  if (!reader) return Result<VehicleCatalogue>::failure(reader.error());
  ObjectReader root = reader->root();
  VehicleCatalogue catalogue;
  const size_t listed = root.forEachObject("vehicles", /*required=*/true, 1, [&](ObjectReader& entry, size_t i) {
    catalogue.vehicles.push_back(readVehicle(entry, static_cast<int>(i)));
  });
  if (listed > kMaxListed)
    root.problem("vehicles", std::to_string(listed) + " cars listed; only vehicles 0.." +
                                 std::to_string(kMaxListed - 1) + " have stats");
  root.rejectUnknownKeys();
  return reader->finish(std::move(catalogue));
}

}  // namespace

std::vector<std::string> VehicleCatalogue::carStars() const {
  std::vector<std::string> out;
  for (const game::StarCar& s : game::kStarCars)
    if (static_cast<size_t>(s.vehicle) < vehicles.size()) out.push_back(vehicles[static_cast<size_t>(s.vehicle)].starText);
  return out;
}

std::vector<std::string> VehicleCatalogue::prices() const {
  std::vector<std::string> out;
  for (const CatalogueVehicle& v : vehicles) out.push_back(v.price);
  return out;
}

Result<VehicleCatalogue> loadVehicleCatalogue(const std::filesystem::path& file) { return read(JsonReader::openFile(file)); }

Result<VehicleCatalogue> parseVehicleCatalogue(std::string_view text, std::string sourceName) {
  return read(JsonReader::fromText(text, std::move(sourceName)));
}

}  // namespace scenes::data
