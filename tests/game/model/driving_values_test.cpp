// The driving values of upgraded cars: what the nitro adds, and the one-time correction of saved
// values that older upgrade tables had lowered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs_test_support.h"
#include "game/garage/default_vehicle_stats.h"
#include "game/model/driving_values.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "game/profile/saved_value_rules.h"

namespace {

namespace keys = game::profile;
namespace model = game::model;
using keys::Stat;

TEST(DrivingValues, TheNitroNeverSlowsTheCarAndEveryStepOfEitherStatAddsToIt) {
  struct Case {
    int v;
    int speedSteps;
    int nitroSteps;
    float nitroTop;  // km/h while the nitro is held
  };
  const Case cases[] = {
      {0, 0, 0, 260},  // first run: the nitro stat as it stands
      {0, 4, 0, 300},  // speed upgraded first: 280 plain, and the nitro still adds its 20
      {0, 4, 4, 340},
      {6, 0, 1, 270},  // the step that used to drop it to 195
      {9, 4, 4, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("car " + std::to_string(c.v) + " speed steps " + std::to_string(c.speedSteps) + " nitro steps " +
                 std::to_string(c.nitroSteps));
    const float plain = model::stepValue(Stat::Speed, c.v, c.speedSteps);
    EXPECT_FLOAT_EQ(model::nitroTopSpeed(c.v, plain, model::stepValue(Stat::Nitro, c.v, c.nitroSteps)), c.nitroTop);
  }
  for (int v = 0; v < keys::kVehicleCount; ++v)
    for (int speed = 0; speed <= 4; ++speed)
      for (int nitro = 0; nitro <= 4; ++nitro) {
        const float plain = model::stepValue(Stat::Speed, v, speed);
        const float top = model::nitroTopSpeed(v, plain, model::stepValue(Stat::Nitro, v, nitro));
        EXPECT_GT(top, plain) << "car " << v;
        if (nitro > 0) {
          EXPECT_GT(top, model::nitroTopSpeed(v, plain, model::stepValue(Stat::Nitro, v, nitro - 1))) << "car " << v;
        }
      }
}

// A profile saved by a game whose upgrade steps lowered some values, opened with the game's rules.
TEST(DrivingValues, LoweredSavedValuesAreRaisedOnceWithTheOldOnesKeptAside) {
  const prefs_test::TempFolder folder;
  const std::filesystem::path file = folder / "profile.db";
  {
    engine::PrefStore store = engine::PrefStore::open(file);
    keys::writeEachIfMissing(store, game::defaultVehicleStatsBlock());
    store.setInt(keys::speed(7), 120);  // Razor after its first speed step
    store.setInt(keys::speedCount(7), 1);
    store.setInt(keys::nitro(6), 210);  // Falcon after four nitro steps
    store.setInt(keys::nitroCount(6), 4);
    store.setFloat(keys::steering(7), 45.0f);  // Razor's third steering step stored its second's angle
    store.setInt(keys::steeringCount(7), 3);
    store.setInt(keys::speed(0), 250);  // as the table gives it: kept
    store.setInt(keys::speedCount(0), 1);
    store.setInt(keys::speed(9), 400);  // above the table (edited by hand): kept, nothing is lowered
  }
  engine::PrefRules rules = keys::savedValueRules();
  rules.corrected = model::correctedDrivingValue;
  {
    const engine::log::CaptureSink log;
    const engine::PrefStore store = engine::PrefStore::open(file, rules);
    EXPECT_EQ(store.getInt(keys::speed(7)), 250);
    EXPECT_EQ(store.getInt(keys::nitro(6)), 300);
    EXPECT_EQ(store.typeOf(keys::steering(7)), engine::PrefType::Float);
    EXPECT_FLOAT_EQ(store.getFloat(keys::steering(7)), 45.5f);
    EXPECT_EQ(store.getInt(keys::speed(0)), 250);
    EXPECT_EQ(store.getInt(keys::speed(9)), 400);
    EXPECT_EQ(store.getInt(keys::speedCount(7)), 1);
    ASSERT_EQ(log.lines().size(), 3u);
    for (const char* key : {"\"speed7\": int 120 is below what upgrade step 1 of 4 gives now; corrected it to int 250",
                            "\"Nitro6\": int 210", "\"steering7\": float 45"}) {
      bool found = false;
      for (const auto& line : log.lines()) found = found || line.text.find(key) != std::string::npos;
      EXPECT_TRUE(found) << key;
    }
  }
  EXPECT_EQ(prefs_test::queryFile(file, "SELECT value FROM prefs_recovered WHERE key = 'speed7'"), "120");
  EXPECT_EQ(prefs_test::queryFile(file, "SELECT count(*) FROM prefs_recovered"), "3");
  // Corrected once: the next start has nothing to say.
  const engine::log::CaptureSink log;
  const engine::PrefStore again = engine::PrefStore::open(file, rules);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(again.getInt(keys::speed(7)), 250);
}

}  // namespace
