// The promotion icons' configuration: the shipped file, and each bad file refused naming the
// field and the problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenes/data/promotion_icons_loader.h"

namespace {

namespace fs = std::filesystem;
using scenes::data::readPromotionIcons;

// Built from the SKYRAMP_SOURCE_DIR macro, so the first test checks the JSON under that directory
// itself, and an edit to the asset is put to the test.
fs::path assetFile() { return fs::path(SKYRAMP_SOURCE_DIR) / "assets/navigation/promotion_icons.json"; }

TEST(PromotionIconsLoader, TheShippedFileNamesTwoDistinctIconsWithStoreAddresses) {
  const auto loaded = scenes::data::loadPromotionIcons(assetFile());
  // ASSERT ends the test on a failed load, so the icons are read below only when there is a value.
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const auto& icons = loaded->icons;
  EXPECT_NE(icons[0].name, icons[1].name);
  for (const auto& icon : icons) {
    EXPECT_FALSE(icon.name.empty());
    EXPECT_EQ(icon.address.rfind("https://", 0), 0u) << icon.address;
  }
}

TEST(PromotionIconsLoader, ABadFileIsRefusedNamingTheFieldAndTheProblem) {
  const std::string good = R"({"name": "A", "address": "https://a"})";
  struct Case {
    std::string json;
    std::string error;
  };
  // Some rows hold two faults and so fix which one the error must mention: A, B, A repeats a name
  // but must give the count, and the misspelt "adress" must be named though "address" is missing
  // too.
  const Case cases[] = {
      {R"({"icons": [)" + good + "]}", "p.json: icons: needs at least 2 entries, found 1"},
      {R"({"icons": [)" + good + "," + good + "]}", "p.json: icons: both icons are named 'A'; the name selects the cycle"},
      {R"({"icons": [)" + good + R"(, {"name": "B"}]})", "p.json: icons[1].address"},
      {R"({"icons": [)" + good + R"(, {"name": "B", "address": "store page"}]})",
       "p.json: icons[1].address: 'store page' is not an address (scheme://...)"},
      {R"({"icons": [)" + good + R"(, {"name": "", "address": "https://b"}]})", "p.json: icons[1].name: must not be empty"},
      {R"({"icons": [)" + good + R"(, {"name": "B", "adress": "https://b"}]})", "p.json: icons[1].adress"},
      {R"({"icons": [)" + good + "," + R"({"name": "B", "address": "https://b"},)" + good + "]}",
       "p.json: icons: 3 icons, expected exactly 2"},
      {R"({"icons": )", "p.json"},
  };
  for (const Case& c : cases) {
    const auto loaded = readPromotionIcons(c.json, "p.json");
    // A case that loads ends the whole test here, so the rows after it are not run.
    ASSERT_FALSE(loaded.ok()) << c.json;
    // A substring match: the expected text may be just the start of the message, as with "p.json"
    // for the truncated JSON, which leaves the rest of the wording free.
    EXPECT_NE(loaded.error().find(c.error), std::string::npos) << loaded.error();
  }
}

}  // namespace
