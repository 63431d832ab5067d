// The garage's catalogue file and its loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/garage/price_text.h"
#include "scenes/data/vehicle_catalogue_loader.h"

namespace {

namespace data = scenes::data;

TEST(VehicleCatalogue, TheShippedCatalogueListsTenCarsPricedByClassWithThreeStarCars) {
  const auto loaded = data::loadVehicleCatalogue(std::filesystem::path(SKYRAMP_SOURCE_DIR) / "assets/vehicles/catalogue.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const data::VehicleCatalogue& c = loaded.value();
  ASSERT_EQ(c.vehicles.size(), 10u);
  int previous = -1;
  for (size_t v = 0; v < c.vehicles.size(); ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(c.vehicles[v].model, static_cast<int>(v));
    const int price = game::parsePriceText(c.vehicles[v].price).value_or(-1);
    EXPECT_GT(price, previous);  // the model classes rise with the index, and so do the prices
    previous = price;
  }
  EXPECT_EQ(c.vehicles[0].price, "0");
  EXPECT_EQ(c.carStars(), (std::vector<std::string>{"20", "50", "75"}));
}

struct BadCase {
  std::string json;
  const char* problem;  // a fragment of the error
};

TEST(VehicleCatalogue, BadFilesAreRefusedNamingTheFieldAndTheProblem) {
  const std::string car0 = R"({"name": "A", "model": 0, "price": "0", "thumbnailColor": "#112233"})";
  const std::string car1 = R"({"name": "B", "model": 1, "price": "10", "thumbnailColor": "#112233"})";
  const std::string car2 = R"({"name": "C", "model": 2, "price": "20", "thumbnailColor": "#112233", "starText": "20"})";
  const std::string eleven = [&] {
    std::string list = car0 + "," + car1 + "," + car2;
    for (int i = 3; i < 11; ++i) list += "," + car1;
    return list;
  }();
  const BadCase cases[] = {
      {"{}", "vehicles"},
      {R"({"vehicles": []})", "needs at least 1"},
      {R"({"vehicles": [{"name": "A", "model": 0, "price": "12a", "thumbnailColor": "#112233"}]})",
       "cars.json: vehicles[0].price: '12a' is not a whole number of coins"},
      {R"({"vehicles": [{"name": "A", "model": 0, "price": "-5", "thumbnailColor": "#112233"}]})", "vehicles[0].price"},
      {R"({"vehicles": [{"name": "A", "model": 12, "price": "0", "thumbnailColor": "#112233"}]})", "vehicles[0].model"},
      {R"({"vehicles": [{"name": "A", "model": 0, "price": "0", "thumbnailColor": "red"}]})",
       "vehicles[0].thumbnailColor: 'red' is not a colour"},
      {R"({"vehicles": [{"name": "", "model": 0, "price": "0", "thumbnailColor": "#112233"}]})", "vehicles[0].name"},
      {R"({"vehicles": [{"name": "A", "model": 0, "price": "0", "thumbnailColor": "#112233", "starText": "5"}]})",
       "vehicles[0].starText: only vehicles 2, 4 and 7"},
      {(R"({"vehicles": [)" + car0 + "," + car1 + R"(, {"name": "C", "model": 2, "price": "20", "thumbnailColor": "#112233"}]})"),
       "vehicles[2].starText"},
      {R"({"vehicles": [)" + eleven + "]}", "11 cars listed"},
      {R"({"vehicles": [)" + car0 + R"(], "extra": 1})", "extra"},
      {"{ not json", "cars.json"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.json);
    const auto loaded = data::parseVehicleCatalogue(c.json, "cars.json");
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find(c.problem), std::string::npos) << loaded.error();
  }
}

TEST(VehicleCatalogue, AShortListStopsBeforeTheFirstStarCarAndHasNoStarTexts) {
  const auto loaded = data::parseVehicleCatalogue(
      R"({"vehicles": [{"name": "A", "model": 0, "price": "0", "thumbnailColor": "#A0B0C0"},
                       {"name": "B", "model": 5, "price": "99", "thumbnailColor": "#000000"}]})",
      "short.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(loaded->vehicles[1].model, 5);
  EXPECT_EQ(loaded->vehicles[0].thumbnailColor, 0xA0B0C0u);
  EXPECT_TRUE(loaded->carStars().empty());
  EXPECT_EQ(loaded->prices(), (std::vector<std::string>{"0", "99"}));
}

}  // namespace
