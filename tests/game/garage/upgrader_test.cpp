// The upgrade steps: payments, stored values, texts, fills, the "UPGRADED" press, the refusal,
// the tutorial hooks, and the level bars that answer the same presses.
#include <gtest/gtest.h>

#include <string>

#include "game/model/car_catalogue.h"
#include "upgrade_screen_game.h"

namespace {

using upgrade_test::UpgradeGame;
namespace keys = game::profile;

TEST(Upgrader, WorkedExampleSpeedOfVehicleZeroCostsTwentyEightHundredThenMarksUpgraded) {
  // The balance is the sum of the first four prices, 300 + 500 + 800 + 1200 = 2800, plus 1700, the
  // price stored after the fourth step. It runs 4500, 4200, 3700, 2900, 1700, so the fifth press
  // still finds its price covered.
  UpgradeGame g(2800 + 1700);
  const int values[] = {250, 260, 270, 280};
  const int prices[] = {500, 800, 1200, 1700};
  const float fills[] = {0.65f, 0.75f, 0.85f, 1.0f};
  const char* texts[] = {"250 - 260", "260 - 270", "270 - 280", "280 - 300"};
  int balance = 4500;
  int paid = 300;
  for (int n = 0; n < 4; ++n) {
    ASSERT_TRUE(g.h.press("speed"));
    // paid still holds the price stored before this press, while prices[n] is what the next one
    // will need: the first press takes 300 and stores 500.
    balance -= paid;
    paid = prices[n];
    EXPECT_EQ(g.prefs().getInt(keys::speed(0)), values[n]);
    EXPECT_EQ(g.prefs().getInt(keys::kEarn), balance);
    EXPECT_EQ(g.prefs().getInt(keys::speedCoins(0)), prices[n]);
    EXPECT_EQ(g.prefs().getInt(keys::speedCount(0)), n + 1);
    EXPECT_FLOAT_EQ(g.prefs().getFloat(keys::speedFillBar(0)), fills[n]);
    EXPECT_FLOAT_EQ(g.upgrader().speedFillBar[0]->fillAmount(), fills[n]);
    EXPECT_FLOAT_EQ(g.menu().speedProperty[0]->fillAmount(), fills[n]);  // TotalCoinsTextUpdate
    EXPECT_EQ(g.prefs().getString(keys::speedText(0)), texts[n]);
    EXPECT_EQ(g.menu().speedText[0]->text(), texts[n]);
    EXPECT_EQ(g.menu().speedCoinsText[0]->text(), std::to_string(prices[n]));
  }
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 1700);
  EXPECT_TRUE(g.shown(g.menu().upGradedPanel));
  // Closed by hand so that the check after the fifth press would notice the panel opening again.
  g.menu().upGradedPanel->setActive(false);

  ASSERT_TRUE(g.h.press("speed"));  // pays nothing
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 1700);
  EXPECT_EQ(g.prefs().getInt(keys::speedCoins(0)), 0);
  EXPECT_EQ(g.prefs().getString(keys::speedText(0)), "UPGRADED");
  EXPECT_EQ(g.menu().speedText[0]->text(), "UPGRADED");
  EXPECT_EQ(g.menu().speedCoinsText[0]->text(), "0");
  EXPECT_EQ(g.prefs().getInt(keys::speedCount(0)), 4);
  EXPECT_FALSE(g.shown(g.menu().upGradedPanel));
  EXPECT_FALSE(g.shown(g.menu().lowBalancePanel));
}

// Four steps leave 4499 - 2800 = 1699, one coin short of 1700. The fifth press would take no
// money, yet it is refused, and both the price and the text stay as the fourth step left them.
TEST(Upgrader, TheUpgradedPressNeedsTheLastPriceAndOtherwiseShowsLowBalance) {
  UpgradeGame g(2800 + 1699);
  for (int n = 0; n < 4; ++n) ASSERT_TRUE(g.h.press("speed"));
  ASSERT_TRUE(g.h.press("speed"));
  EXPECT_TRUE(g.shown(g.menu().lowBalancePanel));
  EXPECT_EQ(g.prefs().getInt(keys::speedCoins(0)), 1700);
  EXPECT_EQ(g.prefs().getString(keys::speedText(0)), "280 - 300");
}

TEST(Upgrader, ABalanceBelowThePriceShowsLowBalanceAndStoresNothing) {
  UpgradeGame g(299);
  ASSERT_TRUE(g.h.press("speed"));
  EXPECT_TRUE(g.shown(g.menu().lowBalancePanel));
  EXPECT_FALSE(g.shown(g.menu().upGradedPanel));
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 299);
  EXPECT_EQ(g.prefs().getInt(keys::speedCount(0)), 0);
  EXPECT_EQ(g.prefs().getInt(keys::speedCoins(0)), 300);
  EXPECT_EQ(UpgradeGame::shownLevel(g.levels().speedLevel0), 0);
  EXPECT_EQ(g.prefs().getInt(keys::speedLevel(0)), 0);
}

TEST(Upgrader, ABalanceEqualToThePriceBuysTheStepAndLeavesZero) {
  UpgradeGame g;
  g.menu().count = 6;
  g.prefs().setInt(keys::kEarn, g.prefs().getInt(keys::nitroCoins(6)));
  ASSERT_TRUE(g.h.press("nitro"));
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 0);
  EXPECT_EQ(g.menu().totalCoins.get(), nullptr);  // not in this scene: skipped
  EXPECT_EQ(g.prefs().getInt(keys::nitro(6)), 270);
  EXPECT_EQ(g.prefs().getInt(keys::nitroCount(6)), 1);
}

// Every stat and car: four steps store the table's values, texts, prices and fills, and touch no
// other car's keys.
TEST(Upgrader, EveryStatAndCarFollowsItsTableAndLeavesOtherCarsAlone) {
  struct Stat {
    const char* button;
    keys::Stat stat;
  };
  const Stat stats[] = {{"speed", keys::Stat::Speed},
                        {"nitro", keys::Stat::Nitro},
                        {"accelarator", keys::Stat::Accel},
                        {"steering", keys::Stat::Steering}};
  for (int v = 0; v < keys::kVehicleCount; ++v) {
    // A new game per car gives each one an untouched profile, and the balance is large enough that
    // none of its sixteen steps is refused.
    UpgradeGame g(1'000'000);
    g.menu().count = v;
    // What every other car's keys hold before the steps.
    auto snapshot = [&g, &stats, v] {
      // Each key is read as string, int and float because the stats are stored in different types,
      // and an absent key is marked, so that one created with a default value also counts as a
      // change.
      std::vector<std::string> out;
      for (int other = 0; other < keys::kVehicleCount; ++other) {
        if (other == v) continue;
        for (const Stat& s : stats)
          for (const std::string& key : {keys::statValue(s.stat, other), keys::statCoins(s.stat, other),
                                         keys::statCount(s.stat, other), keys::statText(s.stat, other),
                                         keys::statFillBar(s.stat, other), keys::statLevel(s.stat, other)})
            out.push_back(key + "=" + (g.prefs().hasKey(key) ? "" : "missing") + g.prefs().getString(key) + "/" +
                          std::to_string(g.prefs().getInt(key)) + "/" + std::to_string(g.prefs().getFloat(key)));
      }
      return out;
    };
    const std::vector<std::string> before = snapshot();
    for (const Stat& s : stats) {
      const game::model::UpgradeRow& row = game::model::upgradeRow(s.stat, v);
      int price = g.prefs().getInt(keys::statCoins(s.stat, v));
      for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(g.h.press(s.button));
        // priceIncrease is added to the running price and is not a price itself: for speed on car
        // 0, 300 grows by 200, 300, 400 and 500 to 500, 800, 1200 and 1700.
        price += row.priceIncrease[static_cast<std::size_t>(n)];
        SCOPED_TRACE(std::string(s.button) + " vehicle " + std::to_string(v) + " step " + std::to_string(n + 1));
        const std::string valueKey = keys::statValue(s.stat, v);
        // Steering is stored as a float and the other stats as ints, while the table holds floats
        // for all, hence the cast in the second branch.
        if (s.stat == keys::Stat::Steering)
          EXPECT_FLOAT_EQ(g.prefs().getFloat(valueKey), row.value[static_cast<std::size_t>(n)]);
        else
          EXPECT_EQ(static_cast<float>(g.prefs().getInt(valueKey)), row.value[static_cast<std::size_t>(n)]);
        EXPECT_EQ(g.prefs().getInt(keys::statCoins(s.stat, v)), price);
        EXPECT_EQ(g.prefs().getString(keys::statText(s.stat, v)), row.rangeText[static_cast<std::size_t>(n)]);
      }
    }
    EXPECT_EQ(snapshot(), before);
  }
}

TEST(Upgrader, ACarOutsideTheCatalogueOrAnUnknownCounterIsIgnored) {
  UpgradeGame g(100'000);
  g.menu().count = 10;
  ASSERT_TRUE(g.h.press("speed"));
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 100'000);
  g.menu().count = 0;
  // A counter of 7 lies beyond the four steps and the final 4; the press must neither charge nor
  // count as an "UPGRADED" press, which would set the price to 0.
  g.prefs().setInt(keys::speedCount(0), 7);
  ASSERT_TRUE(g.h.press("speed"));
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 100'000);
  EXPECT_EQ(g.prefs().getInt(keys::speedCoins(0)), 300);
}

struct HookCase {
  const char* button;
  int tutorial;
  int after;       // tutorial step after the press
  int hidden;      // hint hidden by the press (-1: none)
  int shownLater;  // hint shown 0.2 s later (-1: none)
};

TEST(Upgrader, FirstSpeedAndSteeringStepsOfCarZeroDriveTheTutorialOnlyAtTheirSteps) {
  // In the first row a speed press at step 11 moves on to 12, hides hint 4 at once and brings hint
  // 5 after the delay. In the fifth row the press leaves the step alone, yet hint 7 appears, since
  // the delayed check goes by the stored step, 14, and not by the button.
  const HookCase cases[] = {{"speed", 11, 12, 4, 5},   {"steering", 13, 14, 6, 7}, {"speed", 10, 10, -1, -1},
                            {"steering", 11, 11, -1, -1}, {"speed", 14, 14, -1, 7}, {"nitro", 11, 11, -1, -1}};
  for (const HookCase& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.tutorial));
    UpgradeGame g(10'000);
    g.prefs().setInt(keys::kTutStates, c.tutorial);
    // With all nine hints shown, a hint hidden by the press stands out; they are all hidden again
    // below so that one seen after the wait was shown by the delayed check.
    for (int i = 0; i < 9; ++i) g.menu().TutStates[static_cast<std::size_t>(i)]->gameObject().setActive(true);
    ASSERT_TRUE(g.h.press(c.button));
    EXPECT_EQ(g.prefs().getInt(keys::kTutStates), c.after);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(g.hint(i), i != c.hidden) << i;
    for (int i = 0; i < 9; ++i) g.menu().TutStates[static_cast<std::size_t>(i)]->gameObject().setActive(false);
    g.h.waitGame(0.25);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(g.hint(i), i == c.shownLater) << i;
  }
}

TEST(Upgrader, OnlyTheFirstStepOfCarZeroArmsTheHintCheck) {
  UpgradeGame g(10'000);
  g.h.waitGame(0.6);  // past the main scene's own hint checks
  ASSERT_TRUE(g.h.press("speed"));
  EXPECT_EQ(g.h.invokes(), std::vector<std::string>{"StateController"});
  // Lets the pending check run out, so that an empty list at the end speaks for the two presses
  // that follow: the second speed step of car 0 and the first steering step of car 1.
  g.h.waitGame(0.25);
  ASSERT_TRUE(g.h.press("speed"));
  g.menu().count = 1;
  ASSERT_TRUE(g.h.press("steering"));
  EXPECT_TRUE(g.h.invokes().empty());
}

TEST(UpgradeLevelInc, FreshProfileShowsLevelZeroAndFourPressesReachFourThenStay) {
  UpgradeGame g(1'000'000);
  EXPECT_EQ(g.prefs().getInt(keys::strLevel(9)), 0);
  EXPECT_EQ(UpgradeGame::shownLevel(g.levels().speedLevel0), 0);
  EXPECT_EQ(UpgradeGame::shownLevel(g.levels().strLevel9), 0);
  // The fifth press is the one that marks the stat upgraded; std::min keeps the expected level at
  // 4, the last of the five images.
  for (int n = 1; n <= 5; ++n) {
    ASSERT_TRUE(g.h.press("accelarator"));
    EXPECT_EQ(g.prefs().getInt(keys::accelLevel(0)), std::min(n, 4));
    EXPECT_EQ(UpgradeGame::shownLevel(g.levels().accelLevel0), std::min(n, 4));
    // The bar keeps pace with the step counter, the "UPGRADED" press included.
    EXPECT_EQ(g.prefs().getInt(keys::accelCount(0)), std::min(n, 4));
  }
  EXPECT_EQ(UpgradeGame::shownLevel(g.levels().accelLevel1), 0);
  EXPECT_EQ(g.prefs().getInt(keys::accelLevel(1)), 0);
}

TEST(UpgradeLevelInc, StoredLevelsAreShownAtStartAndOutOfRangeCarsDoNothing) {
  // The harness is used directly because UpgradeGame loads the scene in its constructor, which
  // leaves no moment to store levels first.
  engine::SceneList list;
  list.add("Up", upgrade_test::buildUpgradeScene);
  engine::Harness h(list);
  // The value equals the default; what matters is that the key exists, because that keeps the
  // other level keys from being created at start.
  h.prefs().setInt(keys::speedLevel(0), 0);
  h.prefs().setInt(keys::nitroLevel(3), 2);
  h.prefs().setInt(keys::kEarn, 1'000'000);
  ASSERT_TRUE(h.load("Up"));
  h.frames(1);
  auto& levels = *h.world().find("levels")->getComponent<game::UpgradeLevelInc>();
  EXPECT_EQ(UpgradeGame::shownLevel(levels.nitroLevel3), 2);
  EXPECT_FALSE(h.prefs().hasKey(keys::nitroLevel(4)));  // created only with "SpeedLevel0"
  auto& upgrader = *h.world().find("upgrader")->getComponent<game::Upgrader>();
  h.prefs().setInt(keys::kEarn, 1'000'000);
  // One index just below and one just above the range 0 to 9; the ample balance rules out a
  // refusal for lack of coins.
  upgrader.Upgrade(keys::Stat::Speed, -1);
  upgrader.Upgrade(keys::Stat::Speed, 10);
  EXPECT_FALSE(h.prefs().hasKey(keys::speedLevel(10)));
  EXPECT_EQ(h.prefs().getInt(keys::kEarn), 1'000'000);
}

}  // namespace

namespace {

// The measured figures beside the range texts follow the steps bought: now and after the next
// step on the upgrade rows, now on the performance card; the last step leaves only the figure.
TEST(Upgrader, TheMeasuredFiguresShowWhatTheNextStepBuys) {
  UpgradeGame g(1'000'000);
  g.menu().count = 7;
  const auto& menu = g.menu();
  EXPECT_EQ(menu.speedFigureText[7]->text(), "240 > 250 km/h");
  EXPECT_EQ(menu.accelFigureText[7]->text(), "2.65 > 2.51 s");
  EXPECT_EQ(menu.figuresText[7]->text(), "TOP SPEED 240 km/h   0-100 2.65 s");
  const char* speedRow[] = {"250 > 265 km/h", "265 > 280 km/h", "280 > 295 km/h", "295 km/h"};
  // Before the presses the row read "240 > 250 km/h", so each press moves the right-hand figure to
  // the left; after the fourth there is no next step and no second figure.
  for (const char* want : speedRow) {
    ASSERT_TRUE(g.h.press("speed"));
    EXPECT_EQ(menu.speedFigureText[7]->text(), want);
  }
  EXPECT_EQ(menu.figuresText[7]->text(), "TOP SPEED 295 km/h   0-100 2.65 s");
  EXPECT_EQ(menu.speedFigureText[0]->text(), "240 > 250 km/h");  // another car's row stays
  EXPECT_EQ(menu.figuresText[0]->text(), "TOP SPEED 240 km/h   0-100 3.89 s");
}

}  // namespace
