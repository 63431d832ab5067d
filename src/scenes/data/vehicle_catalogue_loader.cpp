/*
 * Builds the vehicle catalogue from JSON, gathering problems instead of stopping at the first.
 * Both entry points lead to read, which calls readVehicle for each entry; that in turn calls
 * readStats and readTune, driven by the two field tables. After a problem the helpers carry on
 * with zero or an empty value, so one pass can report the whole file, and finish() closes the
 * reading with the catalogue. The VehicleCatalogue methods then derive the lists and the rules'
 * table from the loaded vehicles.
 */
#include "scenes/data/vehicle_catalogue_loader.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "game/garage/price_text.h"
#include "game/profile/profile_keys.h"
#include "scenes/cars/car_model_info.h"

namespace scenes::data {

namespace {

constexpr size_t kMaxListed = game::profile::kVehicleCount;  // cars without stats could not move

namespace keys = game::profile;
using game::model::StatTable;

// Each stat's name in the file and the range of its driving value.
struct StatField {
  keys::Stat stat;
  std::string_view name;
  NumberRange value;
};
// A row's position is also the index of its table in the car's stats (see readStats), so
// reordering rows would store stats under the wrong index.
constexpr std::array<StatField, keys::kStats.size()> kStatFields{{
    {keys::Stat::Speed, "speed", {1, 1000}},
    {keys::Stat::Nitro, "nitro", {1, 1000}},
    {keys::Stat::Accel, "accel", {1, 1'000'000}},
    {keys::Stat::Steering, "steering", {1, 89}},
}};
constexpr IntRange kCoins{0, 100'000'000};
// Starts at 1 because a starsNeeded of 0 marks a car that needs no stars.
constexpr IntRange kStars{1, 100'000};
constexpr IntRange kAchievements{1, 99};
constexpr NumberRange kTorque{1, 1'000'000};
constexpr NumberRange kMeasured{0, 1000};  // km/h or seconds

// The car's handling fields, where each lands in its tune, and the range a drivable car stays in.
struct TuneField {
  std::string_view name;
  // Pointer to the member this row fills, which lets readTune handle all the fields in one loop.
  std::optional<float> CarTune::*field;
  NumberRange range;
};
constexpr std::array<TuneField, 6> kTuneFields{{
    {"mass", &CarTune::mass, {100, 20'000}},
    {"grip", &CarTune::grip, {0.1, 10}},
    {"drag", &CarTune::drag, {0, 20}},
    {"drivePull", &CarTune::drivePull, {0.1, 100}},
    {"drivePower", &CarTune::drivePower, {1, 100'000}},
    {"steerRate", &CarTune::steerRate, {0.1, 100}},
}};

// Without a "handling" object the tune is returned untouched; fields missing inside the object are
// left untouched too.
CarTune readTune(ObjectReader& entry) {
  CarTune tune;
  std::optional<ObjectReader> h = entry.object("handling");
  if (!h) return tune;
  // has() comes first because these fields are optional, while requireNumber is for fields that
  // must be there.
  for (const TuneField& f : kTuneFields)
    if (h->has(f.name))
      if (const auto value = h->requireNumber(f.name, f.range)) tune.*f.field = static_cast<float>(*value);
  h->rejectUnknownKeys();
  return tune;
}

// A driving value: a whole number but for steering, which is saved as an angle in degrees.
float drivingValue(ObjectReader& o, const StatField& f) {
  // getNumber and getInt take a fallback of 0, so a missing value has to be reported here; reading
  // then continues.
  if (!o.has("value")) o.problem("value", "is missing");
  if (f.stat == keys::Stat::Steering) return static_cast<float>(o.getNumber("value", 0, f.value));
  // The bounds are whole numbers, so the casts to int lose nothing, and the largest, 1,000,000, is
  // below 2^24, so float holds each result exactly.
  return static_cast<float>(o.getInt("value", 0, {static_cast<int>(f.value.min), static_cast<int>(f.value.max)}));
}

StatTable readStat(ObjectReader& o, const StatField& f) {
  StatTable t;
  const float value = drivingValue(o, f);
  // Steering is assigned as a float and the other stats as a 32-bit integer, matching how the file
  // writes them.
  if (f.stat == keys::Stat::Steering)
    t.start.value = value;
  else
    t.start.value = static_cast<std::int32_t>(value);
  t.start.coins = o.requireInt("price", kCoins).value_or(0);
  t.start.text = o.requireName("text");
  if (!o.has("fill")) o.problem("fill", "is missing");
  t.start.fillBar = static_cast<float>(o.getNumber("fill", 0, {0, 1}));
  t.start.measured = static_cast<float>(o.getNumber("measured", 0, kMeasured));
  const size_t steps = o.forEachObject("steps", /*required=*/true, game::model::kUpgradeSteps, [&](ObjectReader& step, size_t n) {
    // Guards the fixed-size step arrays. Surplus steps are skipped here but still counted, and
    // reported after the loop.
    if (n >= static_cast<size_t>(game::model::kUpgradeSteps)) return;
    t.steps.value[n] = drivingValue(step, f);
    // Every step is paid for: it has to make the car better than the step before it.
    const float before = n == 0 ? value : t.steps.value[n - 1];
    // A missing value reads as 0 and is already reported, so it is not compared as well. Equal
    // values fail too: after a first-run value of 240, a step of 240 is refused and 250 passes.
    if (step.has("value") && t.steps.value[n] <= before)
      step.problem("value", fmt::format("{} is not above the value before it ({}): an upgrade step must make the car better",
                                        t.steps.value[n], before));
    t.steps.priceIncrease[n] = step.requireInt("priceIncrease", kCoins).value_or(0);
    t.steps.rangeText[n] = step.requireName("text");
    t.steps.measured[n] = static_cast<float>(step.getNumber("measured", 0, kMeasured));
    step.rejectUnknownKeys();
  });
  if (steps > static_cast<size_t>(game::model::kUpgradeSteps))
    o.problem("steps", std::to_string(steps) + " steps listed; a stat has " + std::to_string(game::model::kUpgradeSteps));
  o.rejectUnknownKeys();
  return t;
}

// A missing stat leaves its table at zero and the remaining stats are still read.
std::array<StatTable, keys::kStats.size()> readStats(ObjectReader& entry) {
  std::array<StatTable, keys::kStats.size()> out;  // starts at zero (see car_catalogue.h)
  std::optional<ObjectReader> stats = entry.object("stats", /*required=*/true);
  if (!stats) return out;
  for (std::size_t s = 0; s < kStatFields.size(); ++s)
    if (std::optional<ObjectReader> stat = stats->object(kStatFields[s].name, /*required=*/true))
      out[s] = readStat(*stat, kStatFields[s]);
  stats->rejectUnknownKeys();
  return out;
}

// "#RRGGBB"; nullopt for anything else.
std::optional<std::uint32_t> parseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  // strtoul alone would accept a sign or leading spaces and stop quietly at a bad character, so
  // each digit is tested first. The cast keeps isxdigit defined for bytes above 127.
  for (size_t i = 1; i < text.size(); ++i)
    if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return std::nullopt;
  // Skips the '#': "#F4C20D" gives 0xF4C20D. Six digits always fit in 32 bits.
  return static_cast<std::uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
}

CatalogueVehicle readVehicle(ObjectReader& entry) {
  CatalogueVehicle v;
  v.name = entry.requireName("name");
  v.model = entry.requireInt("model", {0, kCarModelCount - 1}).value_or(0);
  if (const auto price = entry.requireString("price")) {
    // The text is kept as written; parsePriceText only checks it here, and its number is not
    // stored.
    v.price = *price;
    if (!game::parsePriceText(v.price)) entry.problem("price", "'" + v.price + "' is not a whole number of coins");
  }
  if (const auto color = entry.requireString("color")) {
    if (const auto rgb = parseColor(*color))
      v.color = *rgb;
    else
      entry.problem("color", "'" + *color + "' is not a colour written #RRGGBB");
  }
  // A star car names the stars it needs and the text of its badge; the others neither.
  if (entry.has("stars")) {
    v.car.starsNeeded = entry.getInt("stars", 0, kStars);
    v.starText = entry.requireName("starText");
  } else if (entry.has("starText")) {
    entry.problem("starText", "only a car that needs stars has a star text");
    // The result is dropped: reading the key keeps rejectUnknownKeys from reporting it a second
    // time.
    entry.getString("starText");
  }
  v.car.boostTorque = static_cast<float>(entry.requireNumber("boostTorque", kTorque).value_or(0));
  // An absent achievement gives 0, which lies outside the allowed 1..99 and so cannot be mistaken
  // for a listed one.
  v.car.purchaseAchievement = entry.getInt("achievement", 0, kAchievements);
  v.car.stats = readStats(entry);
  v.tune = readTune(entry);
  entry.rejectUnknownKeys();
  return v;
}

Result<VehicleCatalogue> read(Result<JsonReader> reader) {
  if (!reader) return Result<VehicleCatalogue>::failure(reader.error());
  ObjectReader root = reader->root();
  VehicleCatalogue catalogue;
  std::unordered_map<std::string, size_t> firstWithName;  // the garage tells cars apart by name
  const size_t listed = root.forEachObject("vehicles", /*required=*/true, 1, [&](ObjectReader& entry, size_t i) {
    catalogue.vehicles.push_back(readVehicle(entry));
    // This reference lasts only until the next push_back may reallocate the vector, so the map
    // stores its own copy of the name.
    const std::string& name = catalogue.vehicles.back().name;
    // Empty names are left out, since requireName has dealt with them and two nameless cars are
    // not duplicates. For names A, B, A the third entry is reported against vehicles[0].
    if (const auto [it, fresh] = firstWithName.emplace(name, i); !fresh && !name.empty())
      entry.problem("name", "'" + name + "' is already the name of vehicles[" + std::to_string(it->second) + "]");
  });
  // Surplus cars have been read like the others, so their own problems are reported along with
  // this one.
  if (listed > kMaxListed)
    root.problem("vehicles", std::to_string(listed) + " cars listed; only vehicles 0.." +
                                 std::to_string(kMaxListed - 1) + " have stats");
  root.rejectUnknownKeys();
  return reader->finish(std::move(catalogue));
}

}  // namespace

// Positions here are not vehicle indices: with star needs 0, 20, 0, 50 the result has two texts,
// for vehicles 1 and 3.
std::vector<std::string> VehicleCatalogue::carStars() const {
  std::vector<std::string> out;
  for (const CatalogueVehicle& v : vehicles)
    if (v.car.starsNeeded > 0) out.push_back(v.starText);
  return out;
}

// One price per vehicle, so here the position is the vehicle index.
std::vector<std::string> VehicleCatalogue::prices() const {
  std::vector<std::string> out;
  for (const CatalogueVehicle& v : vehicles) out.push_back(v.price);
  return out;
}

game::model::CarCatalogue VehicleCatalogue::cars() const {
  game::model::CarCatalogue out;  // starts at zero (see car_catalogue.h)
  // Bounded by both sizes: a short catalogue leaves the remaining entries at zero, and a long one
  // cannot write past the table.
  for (size_t v = 0; v < vehicles.size() && v < out.size(); ++v) out[v] = vehicles[v].car;
  return out;
}

Result<VehicleCatalogue> loadVehicleCatalogue(const std::filesystem::path& file) { return read(JsonReader::openFile(file)); }

Result<VehicleCatalogue> parseVehicleCatalogue(std::string_view text, std::string sourceName) {
  return read(JsonReader::fromText(text, std::move(sourceName)));
}

}  // namespace scenes::data
