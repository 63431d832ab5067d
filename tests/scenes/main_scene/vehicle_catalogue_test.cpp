// The cars' catalogue file and its loader: the shipped cars with the game's numbers, and bad
// files refused naming the field and the problem.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <variant>

#include "game/garage/price_text.h"
#include "scenes/data/vehicle_catalogue_loader.h"

namespace {

namespace data = scenes::data;
namespace keys = game::profile;

// Returns a value, so it can only use EXPECT; gtest's ASSERT macros need a void function. When the
// file does not load, the failure is recorded with the loader's message and an empty catalogue
// comes back, so a caller must check the size before it indexes a car.
data::VehicleCatalogue shipped() {
  auto loaded = data::loadVehicleCatalogue(std::filesystem::path(SKYRAMP_SOURCE_DIR) / "assets/vehicles/catalogue.json");
  EXPECT_TRUE(loaded.ok()) << loaded.error();
  return loaded.ok() ? std::move(loaded).value() : data::VehicleCatalogue{};
}

// The upgrade steps as the game ships them, by vehicle: values, price increases, range texts.
struct ExpectedRow {
  // Index n is upgrade step n, counted from 0, in all three arrays. The value is float because one
  // steering step is 45.5.
  std::array<float, 4> value;
  std::array<int, 4> priceIncrease;
  std::array<const char*, 4> text;
};
using ExpectedTable = std::array<ExpectedRow, 10>;

// The row index is the vehicle. The range text is not worked out from the value: vehicles 0 and 4
// both step through 250, 260, 270, 280, yet the first reads "250 - 260" and the other "275 - 280".
// That is why texts and values are compared separately, and why changing one does not change the
// other.
constexpr ExpectedTable kSpeed{{
    {{250, 260, 270, 280}, {200, 300, 400, 500}, {"250 - 260", "260 - 270", "270 - 280", "280 - 300"}},
    {{250, 260, 270, 280}, {200, 200, 300, 400}, {"250 - 260", "260 - 270", "270 - 280", "280 - 300"}},
    {{250, 260, 270, 280}, {300, 300, 300, 400}, {"250 - 260", "260 - 270", "270 - 280", "280 - 300"}},
    {{250, 260, 270, 280}, {300, 200, 200, 200}, {"250 - 260", "260 - 275", "285 - 290", "290 - 295"}},
    {{250, 260, 270, 280}, {300, 300, 300, 500}, {"275 - 280", "280 - 285", "285 - 290", "285 - 290"}},
    {{250, 260, 270, 280}, {300, 300, 300, 500}, {"285 - 290", "290 - 295", "295 - 300", "295 - 300"}},
    {{250, 260, 270, 280}, {300, 300, 300, 500}, {"290 - 295", "295 - 300", "300 - 305", "300 - 305"}},
    {{250, 265, 280, 295}, {300, 300, 300, 500}, {"300 - 305", "305 - 310", "310 - 315", "310 - 315"}},
    {{255, 270, 285, 300}, {300, 300, 300, 500}, {"300 - 305", "305 - 310", "310 - 315", "310 - 315"}},
    {{260, 275, 290, 310}, {300, 300, 300, 500}, {"300 - 305", "305 - 310", "310 - 315", "310 - 315"}},
}};
// The texts here are on another scale than the values: 265 goes with "17 - 18". From vehicle 6 on,
// the last two price increases are 800 and 1000 instead of 400 and 600.
constexpr ExpectedTable kNitro{{
    {{265, 270, 280, 300}, {300, 300, 300, 500}, {"17 - 18", "18 - 19", "19 - 20", "19 - 20"}},
    {{265, 270, 280, 300}, {300, 300, 300, 500}, {"20 - 21", "21 - 22", "22 - 23", "22 - 23"}},
    {{265, 270, 280, 300}, {300, 300, 300, 500}, {"17 - 18", "18 - 19", "19 - 20", "19 - 20"}},
    {{265, 270, 280, 300}, {300, 300, 300, 500}, {"20 - 21", "21 - 22", "22 - 23", "22 - 23"}},
    {{265, 270, 280, 300}, {400, 400, 400, 600}, {"22 - 23", "23 - 24", "24 - 25", "24 - 25"}},
    {{265, 280, 290, 300}, {400, 400, 400, 600}, {"15 - 16", "16 - 17", "17 - 18", "17 - 18"}},
    {{270, 280, 290, 300}, {400, 400, 800, 1000}, {"22 - 23", "23 - 24", "24 - 25", "24 - 25"}},
    {{270, 285, 300, 315}, {400, 400, 800, 1000}, {"23 - 24", "24 - 25", "25 - 26", "25 - 26"}},
    {{275, 290, 305, 320}, {400, 400, 800, 1000}, {"24 - 25", "25 - 26", "26 - 27", "26 - 27"}},
    {{280, 295, 310, 330}, {400, 400, 800, 1000}, {"28 - 29", "29 - 30", "30 - 32", "30 - 32"}},
}};
// Values rise within a row, but the scale changes between rows: vehicle 5 ends at 3800 and vehicle
// 6 begins at 23500. A check across vehicles must not expect even growth.
constexpr ExpectedTable kAccel{{
    {{3550, 3600, 3700, 3800}, {200, 200, 200, 500}, {"2.5 - 3.5", "3.5 - 4.5", "4.5 - 5.5", "4.5 - 5.5"}},
    {{3550, 3600, 3700, 3800}, {400, 400, 400, 600}, {"3.5 - 4.5", "4.5 - 5.5", "5.5 - 6.5", "5.5 - 6.5"}},
    {{3550, 3600, 3700, 3800}, {400, 400, 400, 600}, {"6.5 - 7.5", "7.5 - 8.5", "8.5 - 9.5", "8.5 - 9.5"}},
    {{3550, 3600, 3700, 3800}, {400, 400, 400, 600}, {"7.5 - 8.5", "8.5 - 9.5", "9.5 - 10.5", "9.5 - 10.5"}},
    {{3550, 3600, 3700, 3800}, {400, 400, 400, 600}, {"9.5 - 10.5", "10.5 - 11.5", "11.5 - 12.5", "11.5 - 12.5"}},
    {{3550, 3600, 3700, 3800}, {400, 400, 400, 600}, {"4.5 - 5.5", "5.5 - 6.5", "6.5 - 7.5", "6.5 - 7.5"}},
    {{23500, 24000, 24500, 25000}, {400, 400, 400, 600}, {"6.5 - 7.5", "7.5 - 8.5", "8.5 - 9.5", "8.5 - 9.5"}},
    {{24500, 25000, 25500, 26000}, {600, 600, 600, 800}, {"8.5 - 9.5", "9.5 - 10.5", "10.5 - 11.5", "10.5 - 11.5"}},
    {{24500, 25000, 25500, 26000}, {600, 600, 600, 800}, {"10.5 - 11.5", "11.5 - 12.5", "12.5 - 13.5", "12.5 - 13.5"}},
    {{25500, 26000, 27000, 28000}, {600, 600, 600, 800}, {"11.5 - 12.5", "12.5 - 13.5", "13.5 - 14.5", "13.5 - 14.5"}},
}};
// Vehicle 7 holds the one fractional value of the four tables, 45.5, between 45 and 46. Rounded to
// a whole number it would equal one of its neighbours, and the loader refuses a step that does not
// rise.
constexpr ExpectedTable kSteering{{
    {{32, 35, 40, 45}, {500, 500, 500, 700}, {"21.5 - 22.5", "22.5 - 23.5", "23.5 - 24.5", "23.5 - 24.5"}},
    {{37, 40, 42, 43}, {500, 500, 500, 700}, {"23.5 - 24.5", "24.5 - 25.5", "25.5 - 26.5", "25.5 - 26.5"}},
    {{38, 40, 42, 43}, {500, 500, 500, 700}, {"23 - 24", "24 - 25", "25 - 26", "25 - 26"}},
    {{39, 41, 42, 43}, {500, 500, 500, 700}, {"22 - 23", "23 - 24", "24 - 25", "24 - 25"}},
    {{40, 42, 43, 44}, {500, 500, 500, 700}, {"25 - 26", "26 - 27", "27 - 28", "27 - 28"}},
    {{41, 43, 45, 46}, {500, 500, 500, 700}, {"25 - 26", "26 - 27", "27 - 28", "27 - 28"}},
    {{42, 44, 45, 47}, {500, 500, 500, 700}, {"26 - 27", "27 - 28", "28 - 29", "28 - 29"}},
    {{43, 45, 45.5f, 46}, {500, 500, 500, 700}, {"26 - 27", "27 - 28", "28 - 29", "28 - 29"}},
    {{43, 44, 45, 46}, {500, 500, 500, 700}, {"28 - 29", "29 - 30", "30 - 30", "30 - 30"}},
    {{42, 45, 48, 50}, {500, 500, 500, 700}, {"31 - 32", "32 - 33", "33 - 34", "33 - 34"}},
}};

// A valid stat block and car entry, to be broken one field at a time.
// Its steps raise the value by one each.
std::string stat(const std::string& value = "240", const std::string& steps = "") {
  // Builds step n from the whole part of the start value: "240" gives 241 to 244, and "2.5" gives
  // 3 to 6, because stoi stops at the point. The value must therefore begin with a number, or stoi
  // throws before the loader is reached.
  auto step = [&value](int n) {
    return R"({"value": )" + std::to_string(std::stoi(value) + n) + R"(, "priceIncrease": 100, "text": "1 - 2"})";
  };
  // The value is pasted in as written, so a case can pass a fraction or a zero. Leaving out steps
  // gives the four valid ones, so this helper cannot write an empty list; the cases that want
  // "steps": [] spell out the whole block.
  return R"({"value": )" + value + R"(, "price": 300, "text": "1 - 2", "fill": 0.5, "steps": [)" +
         (steps.empty() ? step(1) + "," + step(2) + "," + step(3) + "," + step(4) : steps) + "]}";
}
// Only speed can be replaced, which keeps the other three stats valid while one is broken.
// Steering needs its own start of 30.0: the loader refuses 95 as outside its range, so the default
// 240 would not do.
std::string stats(const std::string& speed = stat()) {
  return R"({"speed": )" + speed + R"(, "nitro": )" + stat() + R"(, "accel": )" + stat("3500") +
         R"(, "steering": )" + stat("30.0") + "}";
}
// The fields come first and without a trailing comma, since the next part brings its own. An empty
// torque leaves the boostTorque field out altogether, which is how the case for a missing field is
// made.
std::string car(const std::string& fields, const std::string& statBlock = stats(), const std::string& torque = "4500") {
  return "{" + fields + (torque.empty() ? "" : R"(, "boostTorque": )" + torque) + R"(, "stats": )" + statBlock + "}";
}

// The size is asserted, not just expected: the loops below index arrays of ten by the car's
// position, so another length has to end the test first.
TEST(VehicleCatalogue, TheShippedCatalogueListsTenCarsPricedByClassWithThreeStarCars) {
  const data::VehicleCatalogue c = shipped();
  ASSERT_EQ(c.vehicles.size(), 10u);
  // Starts below zero so that the first car's price of 0 still counts as a rise.
  int previous = -1;
  for (size_t v = 0; v < c.vehicles.size(); ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(c.vehicles[v].model, static_cast<int>(v));
    // A price that does not parse becomes -1, which is never above the previous price, not even
    // for the first car. A bad text thus fails the comparison below without a check of its own.
    const int price = game::parsePriceText(c.vehicles[v].price).value_or(-1);
    EXPECT_GT(price, previous);  // the model classes rise with the index, and so do the prices
    previous = price;
  }
  EXPECT_EQ(c.vehicles[0].price, "0");
  // Holds one text for each star car, in list order, with nothing for the cars between them:
  // positions 2, 4 and 7 give entries 0, 1 and 2. An index into this list is not a vehicle index.
  EXPECT_EQ(c.carStars(), (std::vector<std::string>{"20", "50", "75"}));
  // What the game has always asked of each car: stars for 2, 4 and 7, the nitro's torque, and the
  // achievements of the first four purchases.
  const std::array<int, 10> stars{0, 0, 20, 0, 50, 0, 0, 75, 0, 0};
  const std::array<float, 10> torque{4500, 4500, 4500, 4500, 5000, 5000, 5000, 4500, 5000, 5000};
  // Zero stands for a car without an achievement. The loader refuses a written "achievement": 0,
  // so the zero can only come from leaving the field out; "stars" works the same way.
  const std::array<int, 10> achievement{0, 5, 7, 11, 13, 0, 0, 0, 0, 0};
  for (size_t v = 0; v < c.vehicles.size(); ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(c.vehicles[v].car.starsNeeded, stars[v]);
    EXPECT_EQ(c.vehicles[v].car.boostTorque, torque[v]);
    EXPECT_EQ(c.vehicles[v].car.purchaseAchievement, achievement[v]);
  }
}

// The first-run values are checked key by key where the game writes them (UpgardePrefrenceSetter's
// tests); the steps are checked here, against the table the game has always shipped.
TEST(VehicleCatalogue, TheShippedCarsCarryTheUpgradeStepsOfTheGame) {
  // Each shipped step is compared through two indexes, first the stat and then the vehicle, so a
  // failure in one cell does not hide the others.
  const data::VehicleCatalogue c = shipped();
  ASSERT_EQ(c.vehicles.size(), 10u);
  // The order must match the car's stats array: 0 speed, 1 nitro, 2 accel, 3 steering. Swapping
  // two entries here would compare one stat with another's table.
  const std::array<const ExpectedTable*, 4> expected{&kSpeed, &kNitro, &kAccel, &kSteering};
  for (size_t s = 0; s < expected.size(); ++s)
    for (size_t v = 0; v < c.vehicles.size(); ++v) {
      // The trace lasts until the end of this pass, so a failure in any of the four steps names
      // its place, such as "stat 3 vehicle 7".
      SCOPED_TRACE("stat " + std::to_string(s) + " vehicle " + std::to_string(v));
      const game::model::UpgradeRow& row = c.vehicles[v].car.stats[s].steps;
      const ExpectedRow& want = (*expected[s])[v];
      for (size_t n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(row.value[n], want.value[n]);
        EXPECT_EQ(row.priceIncrease[n], want.priceIncrease[n]);
        EXPECT_EQ(row.rangeText[n], want.text[n]);
      }
    }
  // Steering is an angle saved as a float, the other driving values as whole numbers.
  EXPECT_TRUE(std::holds_alternative<float>(c.vehicles[6].car.stats[3].start.value));
  // The start value is a variant, and std::get throws when it holds the other type, so reading it
  // also checks how the number is stored. The 37 lies below this car's first steering step of 42.
  EXPECT_EQ(std::get<float>(c.vehicles[6].car.stats[3].start.value), 37.0f);
  // The first car's accel starts at 3500, below its first step of 3550, and has to be stored as a
  // 32-bit integer to be read here.
  EXPECT_EQ(std::get<std::int32_t>(c.vehicles[0].car.stats[2].start.value), 3500);
  // Goes through cars() instead of vehicles, so that this list is also checked to keep the same
  // order up to the last car.
  EXPECT_EQ(c.cars()[9].stats[0].start.coins, 1200);
}

// One whole catalogue text and what the error must contain. A fragment with the full path, such as
// vehicles[0].stats.speed.fill, also pins which field gets the blame.
struct BadCase {
  std::string json;
  const char* problem;  // a fragment of the error
};

TEST(VehicleCatalogue, BadFilesAreRefusedNamingTheFieldAndTheProblem) {
  // These three are valid on their own and differ in name, model and price, so a list made from
  // them fails only for what a case adds. The third has both star fields, which the loader wants
  // together.
  const std::string car0 = car(R"("name": "A", "model": 0, "price": "0", "color": "#112233")");
  const std::string car1 = car(R"("name": "B", "model": 1, "price": "10", "color": "#112233")");
  const std::string car2 = car(R"("name": "C", "model": 2, "price": "20", "color": "#112233", "stars": 20, "starText": "20")");
  // Three cars and eight more copies of the second make eleven, one over the ten models. The
  // copies repeat a name too, yet the expected error is the one about the count.
  const std::string eleven = [&] {
    std::string list = car0 + "," + car1 + "," + car2;
    for (int i = 3; i < 11; ++i) list += "," + car1;
    return list;
  }();
  // Wraps a single car, which is why most of the expected paths begin with vehicles[0].
  auto one = [](const std::string& entry) { return R"({"vehicles": [)" + entry + "]}"; };
  // The bare fields of a valid car, without braces or stats, so that a case can append one more
  // field before car() closes the entry.
  const std::string a = R"("name": "A", "model": 0, "price": "0", "color": "#112233")";
  // Some entries break several rules, and the fragment says which must be reported: the block with
  // fill 1.5 also has an empty text and no steps, but the fill is expected. Step values must rise
  // strictly, each against the one before: after 250 a 120 is refused, and a first step of 240 is
  // refused against the start value 240. Control characters must appear escaped in the message, so
  // a newline in a name shows as a backslash and an n.
  const BadCase cases[] = {
      {"{}", "vehicles"},
      {R"({"vehicles": []})", "needs at least 1"},
      {one(car(R"("name": "A", "model": 0, "price": "12a", "color": "#112233")")),
       "cars.json: vehicles[0].price: '12a' is not a whole number of coins"},
      {one(car(R"("name": "A", "model": 0, "price": "-5", "color": "#112233")")), "vehicles[0].price"},
      {one(car(R"("name": "A", "model": 12, "price": "0", "color": "#112233")")), "vehicles[0].model"},
      {one(car(R"("name": "A", "model": 0, "price": "0", "color": "red")")), "vehicles[0].color: 'red' is not a colour"},
      {one(car(R"("name": "", "model": 0, "price": "0", "color": "#112233")")), "vehicles[0].name"},
      {one(car(R"("name": "A\u001b[2J", "model": 0, "price": "0", "color": "#112233")")),
       "vehicles[0].name: 'A\\x1b[2J' holds the control character 0x1b"},
      {one(car(R"("name": "A\nB", "model": 0, "price": "0", "color": "#112233")")), "vehicles[0].name: 'A\\nB' holds"},
      {R"({"vehicles": [)" + car0 + "," + car1 + "," + car(R"("name": "A", "model": 2, "price": "20", "color": "#112233")") + "]}",
       "cars.json: vehicles[2].name: 'A' is already the name of vehicles[0]"},
      {one(car(a + R"(, "starText": "5")")), "vehicles[0].starText: only a car that needs stars"},
      {one(car(a + R"(, "stars": 20)")), "vehicles[0].starText: is missing"},
      {one(car(a + R"(, "stars": 0, "starText": "0")")), "vehicles[0].stars: 0 is outside"},
      {one(car(a, stats(), "")), "vehicles[0].boostTorque: is missing"},
      {one(car(a, stats(), "0")), "vehicles[0].boostTorque: 0 is outside"},
      {one(car(a + R"(, "achievement": 0)")), "vehicles[0].achievement: 0 is outside"},
      {one(car(a + R"(, "handling": {"mass": 0})")), "vehicles[0].handling.mass: 0 is outside"},
      {one(car(a + R"(, "handling": {"grip": "high"})")), "vehicles[0].handling.grip"},
      {one(car(a + R"(, "handling": {"drivePull": -1})")), "vehicles[0].handling.drivePull: -1 is outside"},
      {one(car(a + R"(, "handling": {"topSpeed": 300})")), "vehicles[0].handling.topSpeed: is not a known field"},
      {one(car(a + R"(, "handling": 5)")), "vehicles[0].handling"},
      {R"({"vehicles": [)" + eleven + "]}", "11 cars listed"},
      {R"({"vehicles": [)" + car0 + R"(], "extra": 1})", "extra"},
      {"{ not json", "cars.json"},
      // The stats: every car carries all four, each with its first-run values and four steps.
      {one("{" + a + "}"), "vehicles[0].stats: is missing"},
      {one(car(a, R"({"speed": )" + stat() + "}")), "vehicles[0].stats.nitro: is missing"},
      {one(car(a, stats(stat("2.5")))), "vehicles[0].stats.speed.value"},
      {one(car(a, stats(stat("0")))), "vehicles[0].stats.speed.value: 0 is outside"},
      {one(car(a, stats(R"({"price": 300, "text": "1 - 2", "fill": 0.5, "steps": []})"))),
       "vehicles[0].stats.speed.value: is missing"},
      {one(car(a, stats(R"({"value": 240, "price": 300, "text": "", "fill": 1.5, "steps": []})"))),
       "vehicles[0].stats.speed.fill: 1.5 is outside"},
      {one(car(a, stats(R"({"value": 240, "price": 300, "text": "", "fill": 0.5, "steps": []})"))),
       "vehicles[0].stats.speed.text: must not be empty"},
      {one(car(a, stats(stat("240", R"({"value": 250, "priceIncrease": 1, "text": "x"})")))),
       "vehicles[0].stats.speed.steps: needs at least 4 entries, found 1"},
      {one(car(a, stats(stat("240", std::string(4, ' ') + R"({"value": 1, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"})")))),
       "vehicles[0].stats.speed.steps: 5 steps listed; a stat has 4"},
      {one(car(a, stats(stat("240", R"({"value": 250, "priceIncrease": -1, "text": "x", "fill": 1},)" +
                                        std::string(R"({"value": 1, "priceIncrease": 1, "text": "x"},)") +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"})")))),
       "vehicles[0].stats.speed.steps[0].priceIncrease"},
      {one(car(a, stats(stat("240", R"({"value": 250, "priceIncrease": 1, "text": "x", "fill": 1},)" +
                                        std::string(R"({"value": 1, "priceIncrease": 1, "text": "x"},)") +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 1, "priceIncrease": 1, "text": "x"})")))),
       "vehicles[0].stats.speed.steps[0].fill: is not a known field"},
      // A step that leaves the car as it was, or makes it worse.
      {one(car(a, stats(stat("240", R"({"value": 250, "priceIncrease": 1, "text": "x"},)" +
                                        std::string(R"({"value": 120, "priceIncrease": 1, "text": "x"},)") +
                                        R"({"value": 260, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 270, "priceIncrease": 1, "text": "x"})")))),
       "vehicles[0].stats.speed.steps[1].value: 120 is not above the value before it (250)"},
      {one(car(a, stats(stat("240", R"({"value": 240, "priceIncrease": 1, "text": "x"},)" +
                                        std::string(R"({"value": 250, "priceIncrease": 1, "text": "x"},)") +
                                        R"({"value": 260, "priceIncrease": 1, "text": "x"},)" +
                                        R"({"value": 270, "priceIncrease": 1, "text": "x"})")))),
       "vehicles[0].stats.speed.steps[0].value: 240 is not above the value before it (240)"},
      {one(car(a, R"({"speed": )" + stat() + R"(, "nitro": )" + stat() + R"(, "accel": )" + stat() +
                      R"(, "steering": )" + stat("95") + "}")),
       "vehicles[0].stats.steering.value: 95 is outside"},
      {one(car(a, R"({"speed": )" + stat() + R"(, "nitro": )" + stat() + R"(, "accel": )" + stat() +
                      R"(, "steering": )" + stat() + R"(, "brakes": 1})")),
       "vehicles[0].stats.brakes: is not a known field"},
  };
  // The trace prints the JSON of the failing case, as the table has no names for its rows.
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.json);
    const auto loaded = data::parseVehicleCatalogue(c.json, "cars.json");
    // Asserted because the next line reads the error, which only a refused file has. The first bad
    // file that loads therefore ends the loop, and later cases are not run.
    ASSERT_FALSE(loaded.ok());
    // Looks for the fragment anywhere in the message, so text around it may change without
    // breaking the test.
    EXPECT_NE(loaded.error().find(c.problem), std::string::npos) << loaded.error();
  }
}

// Two cars are enough for a catalogue; ten is a fact about the shipped file, not a rule of the
// loader.
TEST(VehicleCatalogue, AShortListStopsBeforeTheFirstStarCarAndHasNoStarTexts) {
  const auto loaded = data::parseVehicleCatalogue(
      R"({"vehicles": [)" + car(R"("name": "A", "model": 0, "price": "0", "color": "#A0B0C0")") + "," +
          car(R"("name": "B", "model": 5, "price": "99", "color": "#000000")") + "]}",
      "short.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  // The model is kept as written and not replaced by the position, which is 1 here. Gaps between
  // models are accepted.
  EXPECT_EQ(loaded->vehicles[1].model, 5);
  // The six hex digits become one number in the order written, so "#A0B0C0" reads as 0xA0B0C0,
  // with red in the highest byte.
  EXPECT_EQ(loaded->vehicles[0].color, 0xA0B0C0u);
  EXPECT_FLOAT_EQ(std::get<float>(loaded->vehicles[1].car.stats[3].start.value), 30.0f);
  EXPECT_TRUE(loaded->carStars().empty());
  // Unlike the star texts, prices have one entry for each car, free ones included, and stay text.
  EXPECT_EQ(loaded->prices(), (std::vector<std::string>{"0", "99"}));
}

// The first car sets two handling fields and the second has no handling block at all, which covers
// both ways of leaving a field out.
TEST(VehicleCatalogue, HandlingFieldsAreTheCarsOwnAndThoseLeftOutKeepTheModels) {
  const auto loaded = data::parseVehicleCatalogue(
      R"({"vehicles": [)" +
          car(R"("name": "A", "model": 0, "price": "0", "color": "#A0B0C0", "handling": {"mass": 900, "drivePull": 3.5})") +
          "," + car(R"("name": "B", "model": 1, "price": "9", "color": "#A0B0C0")") + "]}",
      "tuned.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const scenes::CarTune& a = loaded->vehicles[0].tune;
  // Exact comparison is fine here, as 900 and 3.5 both have an exact float form.
  EXPECT_EQ(a.mass, 900.0f);
  EXPECT_EQ(a.drivePull, 3.5f);
  // A field that was left out must test false. If the loader filled in the model's own number
  // instead, it would test true and fail here.
  EXPECT_FALSE(a.grip || a.drag || a.drivePower || a.steerRate);
  const scenes::CarTune& b = loaded->vehicles[1].tune;
  EXPECT_FALSE(b.mass || b.grip || b.drag || b.drivePull || b.drivePower || b.steerRate);
}

}  // namespace
