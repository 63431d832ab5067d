// What the chosen car drives with, under each modifier, from the saved stats and the catalogue.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/pref_store.h"
#include "game/model/drive_setup.h"
#include "game/profile/profile_keys.h"

namespace {

namespace keys = game::profile;
namespace model = game::model;
using model::DriveModifier;

TEST(DriveSetup, EachModifierCombinesTheSavedStatsTheCatalogueAndTheZonesInOnePlace) {
  engine::PrefStore prefs = engine::PrefStore::inMemory();
  prefs.setInt(keys::kVehical, 4);
  prefs.setInt(keys::speed(4), 290);
  prefs.setFloat(keys::steering(4), 33.5f);
  prefs.setInt(keys::accel(4), 3900);
  prefs.setInt(keys::nitro(4), 330);
  const model::DriveSetup drive(prefs);
  struct Case {
    DriveModifier modifier;
    float speed, steer, torque;
  };
  // Car 4's nitro torque is 5000 in the catalogue; its nitro adds what it holds above the car's
  // first-run top speed (240) to the plain top speed.
  const Case cases[] = {{DriveModifier::None, 290, 33.5f, 3900},
                        {DriveModifier::Nitro, 380, 33.5f, 5000},
                        {DriveModifier::SpeedZoneEnter, 600, 33.5f, 2500},
                        {DriveModifier::SpeedZoneExit, 40, 33.5f, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.modifier));
    const std::optional<model::DriveValues> v = drive.values(c.modifier);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->maxSpeed, c.speed);
    EXPECT_EQ(v->steerAngle, c.steer);
    EXPECT_EQ(v->maxEngineTorque, c.torque);
  }
  // A car without saved stats drives with nothing of them; a speed zone still holds for it.
  for (const int v : {-1, 10}) {
    EXPECT_FALSE(drive.values(v).has_value()) << v;
    EXPECT_FALSE(drive.values(v, DriveModifier::Nitro).has_value()) << v;
    ASSERT_TRUE(drive.values(v, DriveModifier::SpeedZoneExit).has_value()) << v;
    EXPECT_EQ(drive.values(v, DriveModifier::SpeedZoneExit)->maxSpeed, 40);
  }
}

}  // namespace
