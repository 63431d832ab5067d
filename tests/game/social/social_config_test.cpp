/*
 * Tests how the social configuration is loaded: the values of the shipped file, the exact error
 * for many kinds of malformed input, and a game that boots without a readable file. The loader
 * returns either a configuration or an error text made of file name, field path and problem. The
 * malformed cases start from the shipped file and change one thing, so they depend on that file
 * being valid. The last test follows such an error through the scene setup into the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "game/social/gpg_manager.h"
#include "game/social/social_scene.h"
#include "scenes/data/social_config_loader.h"

namespace {

using nlohmann::json;
using test_support::shippedSocialFile;

// Reads the file again on each call, so a caller may change the result freely. The JSON library
// throws if the file is missing or malformed, which fails the test that called.
json assetJson() {
  std::ifstream in(shippedSocialFile());
  return json::parse(in);
}

TEST(SocialConfig, TheShippedFileGivesEighteenAchievementsInSlotOrderAndTheLeaderboard) {
  const auto r = scenes::data::loadSocialConfig(shippedSocialFile());
  // Stops here on failure, since the lines below read through the result, and prints the loader's
  // message.
  ASSERT_TRUE(r) << r.error();
  const auto slots = game::achievementIDsInSlotOrder(r->ids);
  // There are 23 slots but 18 achievements: slots 0 to 17 hold ids and slots 18 to 22 are empty
  // texts. Only the filled ones appear in the games service's list, in the same order.
  ASSERT_EQ(slots.size(), 23u);
  EXPECT_EQ(slots[0], "CgkIskyramp_tutorial");
  EXPECT_EQ(slots[17], "CgkIskyramp_stunt_15");
  for (size_t i = 18; i < 23; ++i) EXPECT_TRUE(slots[i].empty()) << i;
  ASSERT_EQ(r->gamesService.achievements.size(), 18u);
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(r->gamesService.achievements[i].id, slots[i]) << i;
  EXPECT_EQ(r->gamesService.leaderboard.id, r->ids.leaderboard_best_score);
  EXPECT_EQ(r->gamesService.leaderboard.title, "Best Score");
  EXPECT_EQ(r->allowedSchemes, (std::set<std::string>{"https", "market"}));
  EXPECT_EQ(r->links.promotions.size(), 4u);
}

TEST(SocialConfig, AMalformedFileNamesTheFileTheFieldAndTheProblem) {
  struct Case {
    // Breaks one thing in an otherwise valid document. The error beside it is the full text
    // expected after the file name.
    std::function<void(json&)> change;
    const char* error;
  };
  const Case cases[] = {
      {[](json& j) { j["gamesService"]["achievements"]["achievement_buy_car_02"].erase("title"); },
       "gamesService.achievements.achievement_buy_car_02.title: is missing"},
      {[](json& j) { j["gamesService"]["achievements"]["achievement_buy_car_03"]["id"] = 5; },
       "gamesService.achievements.achievement_buy_car_03.id: expected a text, found 5"},
      {[](json& j) { j["gamesService"]["achievements"]["achievement_buy_car_03"]["id"] = "CgkIskyramp_car_02"; },
       "gamesService.achievements.achievement_buy_car_03.id: 'CgkIskyramp_car_02' is already the id of "
       "achievement_buy_car_02"},
      {[](json& j) {
         // The copied entry also repeats the id of achievement_buy_car_02, yet the unknown key is
         // the problem that must be reported.
         j["gamesService"]["achievements"]["achievement_drive_backwards"] =
             j["gamesService"]["achievements"]["achievement_buy_car_02"];
       },
       "gamesService.achievements.achievement_drive_backwards: is not a known field (not an achievement of this game)"},
      {[](json& j) { j["gamesService"].erase("leaderboard_best_score"); },
       "gamesService.leaderboard_best_score: is missing"},
      {[](json& j) { j["gamesService"]["singIn"] = "ask"; }, "gamesService.singIn: is not a known field"},
      {[](json& j) { j["gamesService"]["signIn"] = "maybe"; },
       R"(gamesService.signIn: the text "maybe" is not one of "accept", "refuse", "ask")"},
      {[](json& j) { j["gamesService"]["headlessSignIn"] = "ask"; },
       R"(gamesService.headlessSignIn: the text "ask" is not one of "accept", "refuse")"},
      {[](json& j) { j["storePages"]["promotions"]["OpenBikeRacing"] = "http://example.com/bike"; },
       "storePages.promotions.OpenBikeRacing: scheme 'http' is not listed in allowedSchemes"},
      {[](json& j) { j["storePages"]["promotions"].erase("OpenCarParking"); },
       "storePages.promotions.OpenCarParking: is missing"},
      {[](json& j) { j["companionApp"]["storePage"] = "details?id=x"; },
       "companionApp.storePage: 'details?id=x' is not an address"},
      {[](json& j) { j["companionApp"]["installed"] = "yes"; },
       R"(companionApp.installed: expected true or false, found the text "yes")"},
      {[](json& j) { j["review"]["launchError"] = 1.5; },
       "review.launchError: expected a whole number, found 1.5"},
      {[](json& j) { j["allowedSchemes"] = json::array(); }, "allowedSchemes: must be a non-empty list of schemes"},
      {[](json& j) { j = json::array(); }, "(file): the top level must be an object, found a value of type array"},
      // Read as signed it would wrap to -1, a valid code.
      {[](json& j) { j["review"]["requestError"] = UINT64_MAX; }, "review.requestError: 18446744073709551615 is outside the allowed range -100000..100000"},
      // One problem, one line: the newline of the key is written as an escape.
      {[](json& j) { j["store\nPages"] = 1; }, "store\\nPages: is not a known field"},
  };
  for (const Case& c : cases) {
    json doc = assetJson();
    c.change(doc);
    // The document goes through text again, so the parser sees what a file would hold: the newline
    // in a key becomes an escape and is decoded back, and the largest unsigned number keeps its
    // value. The name given here only labels the errors.
    const auto r = scenes::data::parseSocialConfig(doc.dump(), "social.json");
    // Compares the whole text, so a further problem reported in the same message would also fail
    // the case.
    EXPECT_EQ(r.error(), std::string("social.json: ") + c.error);
  }
  // Looks only for the start of the message, which leaves any detail after it free to vary.
  EXPECT_NE(
      scenes::data::parseSocialConfig("{ \"gamesService\": ", "social.json").error().find("social.json: (file): not valid JSON"),
      std::string::npos);
  // Valid syntax, but too large for a double: the parser throws something other than a syntax error.
  std::string huge;
  // A double ends near 1.8e308, so 1e400 does not fit. The loader has to turn that exception into
  // an ordinary error result as well.
  EXPECT_NO_THROW(huge = scenes::data::parseSocialConfig("[1e400]", "social.json").error());
  EXPECT_NE(huge.find("social.json: (file): not valid JSON"), std::string::npos) << huge;
  // The prefix holds just the file name, while the path as given stands at the end.
  EXPECT_EQ(scenes::data::loadSocialConfig("no/such/social.json").error(),
            "social.json: (file): cannot be read: no such file (no/such/social.json)");
}

TEST(SocialConfig, ABadFileIsLoggedAndTheGameGoesOnWithoutIdsOrAddresses) {
  engine::log::CaptureSink sink;
  engine::SceneList list;
  // Passes a path instead of a loaded configuration, so loading happens, and fails, while the
  // scene is being built.
  list.add("Boot", [](engine::World& w) { scenes::addSocialObjects(w, "no/such/social.json", {}); });
  engine::Harness h(list);
  ASSERT_TRUE(h.load("Boot"));
  h.frames(1);
  EXPECT_TRUE(h.logSink().contains("social.json: (file): cannot be read: no such file (no/such/social.json)"));
  game::GPGManager* m = game::GPGManager::Instance(h.world());
  ASSERT_NE(m, nullptr) << "callers still find a manager";
  m->GPGSignIn();  // no companion app configured: the prompt, whose yes opens nothing
  h.frames(1);
  // The list keeps its 23 slots even without a configuration, so code that indexes it by slot
  // stays in range.
  EXPECT_TRUE(m->AchievementIDs.size() == 23u && m->AchievementIDs[0].empty());
}

}  // namespace
