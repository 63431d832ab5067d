// The garage's profile rules: a profile built by playing keeps them all, its coins add up with what
// was bought, and each kind of half-saved or edited value is reported, naming its key.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/garage/price_text.h"
#include "game/garage/profile_audit.h"
#include "support/garage_game.h"

namespace {

using garage_test::GarageGame;
namespace keys = game::profile;

std::vector<int> prices(GarageGame& g) {
  std::vector<int> out;
  for (const std::string& p : g.menu().price) out.push_back(game::parsePriceText(p).value_or(0));
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Car 3 bought, its speed upgraded to the end and marked "UPGRADED", two steering steps.
void playSomeGarage(GarageGame& g) {
  g.openGarage();
  g.prefs().setInt(keys::kEarn, 100000);
  for (const char* button : {"Car3", "nextbtn", "UnlockYes", "Upgrade"}) ASSERT_TRUE(g.h.press(button)) << button;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(g.h.press("speed"));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(g.h.press("steering"));
  ASSERT_EQ(g.prefs().getString(keys::speedText(3)), "UPGRADED");
}

TEST(ProfileAudit, APlayedProfileKeepsEveryRuleAndItsCoinsAddUp) {
  GarageGame g;
  playSomeGarage(g);
  EXPECT_EQ(joined(game::garage::profileAudit(g.prefs())), "");
  EXPECT_EQ(game::garage::profileSpending(g.prefs(), prices(g)) + g.prefs().getInt(keys::kEarn), 100000);
}

struct Broken {
  const char* key;
  engine::PrefValue value;
};

TEST(ProfileAudit, EachBrokenRuleIsReportedByItsKey) {
  const Broken cases[] = {
      {"earn", -1},
      {"TutStates", 17},
      {"TutStates", 12},  // past the speed hook, but the starter car has no speed step
      {"UnlockVehical5", 2},
      {"vehical", 5},  // not owned
      {"MainMenu_Vehical", 3},
      {"speedCount33", 5},
      {"speedCount33", 3},  // one step back: value, fill, text and level no longer match
      {"speed3", 999},
      {"steering3", std::int32_t{42}},  // an int where the angle is a float
      {"SpeedFillBar3", 0.5f},
      {"steeringCoins3", 1},
      {"steeringText3", std::string("x")},
      {"StrLevel3", 3},
  };
  GarageGame g;
  playSomeGarage(g);
  engine::PrefStore& prefs = g.prefs();
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.key);
    const engine::PrefType type = prefs.typeOf(c.key);
    const engine::PrefValue before = type == engine::PrefType::Float    ? engine::PrefValue{prefs.getFloat(c.key)}
                                     : type == engine::PrefType::String ? engine::PrefValue{prefs.getString(c.key)}
                                                                        : engine::PrefValue{prefs.getInt(c.key)};
    auto put = [&prefs, key = std::string(c.key)](const engine::PrefValue& v) {
      if (const auto* i = std::get_if<std::int32_t>(&v))
        prefs.setInt(key, *i);
      else if (const auto* f = std::get_if<float>(&v))
        prefs.setFloat(key, *f);
      else
        prefs.setString(key, std::get<std::string>(v));
    };
    put(c.value);
    const std::vector<std::string> problems = game::garage::profileAudit(prefs);
    EXPECT_FALSE(problems.empty());
    for (const std::string& p : problems) EXPECT_NE(p.find(c.key), std::string::npos) << p;
    put(before);
    ASSERT_EQ(joined(game::garage::profileAudit(prefs)), "");
  }
}

}  // namespace
