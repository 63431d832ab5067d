// The main scene's start: first-run values, counters, the car on the stand, the stand offset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/prefs/pref_backend.h"
#include "support/garage_game.h"

namespace {

using garage_test::GarageGame;
namespace keys = game::profile;

// Counts saves and keeps no values. The counter is shared because the store takes ownership of the
// backend, while the test still has to read and reset the number.
class CountingBackend final : public engine::PrefBackend {
 public:
  explicit CountingBackend(std::shared_ptr<int> saves) : saves_(std::move(saves)) {}
  bool save(std::string_view, const engine::PrefValue&) override {
    ++*saves_;
    return true;
  }
  bool persistent() const override { return false; }

 private:
  std::shared_ptr<int> saves_;
};

// The alternative held by the value also states the type the key must be stored with.
struct Expected {
  std::string key;
  engine::PrefValue value;
};

TEST(MainMenuStart, FreshProfileGetsEveryFirstRunValueOnceAndASecondStartWritesNothing) {
  GarageGame g;
  auto saves = std::make_shared<int>(0);
  // Has to happen before openMain, since the scene's start does the writing that is counted.
  g.h.world().setService(std::make_shared<engine::PrefStore>(std::make_unique<CountingBackend>(saves)));
  g.openMain();

  // The literals matter: 0.0f demands a float key and 0 an int key, so changing one changes the
  // type being checked.
  std::vector<Expected> expected{{std::string(keys::kMusic), 0.5f},       {std::string(keys::kSound), 1.0f},
                                 {std::string(keys::kQuality), 1},        {std::string(keys::kMainMenuVehical), 0},
                                 {std::string(keys::kScore), 0},          {std::string(keys::kEarn), 0},
                                 {std::string(keys::kTotalStars), 0},     {std::string(keys::kVehical), 0},
                                 {std::string(keys::kSelectedLevel), 0},  {std::string(keys::kSelectedLevel1), 0},
                                 {std::string(keys::kUnlock), 0},         {std::string(keys::kUnlock1), 0},
                                 {std::string(keys::kUnloackLevelButton), 0},
                                 {std::string(keys::kCarParentPosChanger), 0.0f},
                                 {std::string(keys::kTutStates), 0}};
  // Starts at 1 and includes the last ownable vehicle; vehicle 0 gets no unlock key in this list.
  for (int n = 1; n <= keys::kLastOwnableVehicle; ++n) expected.push_back({keys::unlockVehical(n), 0});
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.key);
    // Checked first because a missing int reads as 0, which is what most of these keys expect, so
    // the value check alone would not notice a missing key.
    ASSERT_TRUE(g.prefs().hasKey(e.key));
    if (std::holds_alternative<float>(e.value)) {
      EXPECT_EQ(g.prefs().typeOf(e.key), engine::PrefType::Float);
      EXPECT_FLOAT_EQ(g.prefs().getFloat(e.key), std::get<float>(e.value));
    } else {
      EXPECT_EQ(g.prefs().typeOf(e.key), engine::PrefType::Int);
      EXPECT_EQ(g.prefs().getInt(e.key), std::get<std::int32_t>(e.value));
    }
  }
  EXPECT_TRUE(g.prefs().hasKey(keys::speed(0)));  // the default stats came with the scene
  // Proves that the counter is really connected; without it the zero after the second start would
  // mean nothing.
  EXPECT_GT(*saves, 0);

  *saves = 0;
  g.openMain();
  // The tutorial step is written about half a second after the start, so a late write needs this
  // second to show up in the count.
  g.h.waitGame(1);
  EXPECT_EQ(*saves, 0);
}

TEST(MainMenuStart, ScoreWithoutEarnLeavesEarnMissing) {
  GarageGame g;
  // A stored score marks the totals as already begun, so the start does not fill in the missing
  // earn key. The coin counter then shows 0, the value a missing int reads as.
  g.prefs().setInt(keys::kScore, 1234);
  g.prefs().setInt(keys::kTotalStars, 7);
  g.openMain();
  EXPECT_FALSE(g.prefs().hasKey(keys::kEarn));
  EXPECT_EQ(g.h.text("coinsText"), "0");
  EXPECT_EQ(g.h.text("scoreText"), "1234");
  EXPECT_EQ(g.h.text("StarText"), "7");
  EXPECT_EQ(g.h.text("totalStarText"), "7");
}

TEST(MainMenuStart, ChosenCarStandsOnTheOffsetStandWithItsPanelAndTheMainScreenShows) {
  GarageGame g;
  g.prefs().setInt(keys::kVehical, 3);
  // The car is stored as owned as well as chosen, so the profile is consistent when the scene
  // reads it.
  g.prefs().setInt(keys::unlockVehical(3), 1);
  g.prefs().setFloat(keys::kCarParentPosChanger, 0.75f);
  g.openMain();
  g.h.waitGame(2);  // the copy has glided down onto the stand

  EXPECT_EQ(g.menu().count, 3);
  EXPECT_EQ(garage_test::standModel(g), 3);
  EXPECT_FLOAT_EQ(g.menu()._carParentPosChanger, 0.75f);
  const engine::SceneObject& stand = *g.menu().CarParent.get();
  EXPECT_FLOAT_EQ(stand.transform().localPosition().z, 0.75f);
  // World positions are compared, so the stand's 0.75 offset counts for both sides. The small
  // tolerance allows for rounding at the end of the glide.
  EXPECT_LT(engine::distance(g.standCar()->transform().position(), stand.transform().position()), 1e-3f);
  EXPECT_EQ(g.h.active("MainBg"), true);
  EXPECT_EQ(g.h.active("CarBg"), false);
  // The car's panel and name are shown, though their container waits for the garage.
  EXPECT_TRUE(g.h.world().findIncludingInactive("properties3")->activeSelf());
  EXPECT_FALSE(g.h.world().findIncludingInactive("properties0")->activeSelf());
  // The garage's bars show the stored fill values.
  EXPECT_FLOAT_EQ(g.h.fill("speedProperty3").value_or(-1), g.prefs().getFloat(keys::speedFillBar(3)));
  EXPECT_EQ(g.h.text("speedText3"), g.prefs().getString(keys::speedText(3)));
}

TEST(MainMenuStart, ACarOutsideTheListLeavesTheStandEmptyWithAnError) {
  GarageGame g;
  g.prefs().setInt(keys::kVehical, 42);
  g.openMain();
  EXPECT_EQ(g.standCar(), nullptr);
  // Set only when a single log line is both an error and names the vehicle; the same words in an
  // ordinary line would not count.
  bool reported = false;
  for (const auto& line : g.h.takeLog())
    reported = reported || (line.error && line.text.find("vehicle 42 is not in the garage's list") != std::string::npos);
  EXPECT_TRUE(reported);
}

}  // namespace
