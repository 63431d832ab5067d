// The game model's rules on a bare profile: the wallet, the purchase of a car, the upgrade
// steps, the tutorial's moves, and the events each change sends.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.h"
#include "game/garage/default_vehicle_stats.h"
#include "game/model/car_catalogue.h"
#include "game/model/events.h"
#include "game/model/garage.h"
#include "game/model/tutorial.h"
#include "game/model/wallet.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"

namespace {

namespace keys = game::profile;
namespace model = game::model;
using model::PurchaseCheck;
using model::TutorialStep;

// A profile with the first-run stats, and every event the model sends, in order.
struct Profile {
  // The subscriber captures this, so a Profile has to stay where it was built; a moved or copied
  // one would leave the hub calling into the old object.
  Profile() {
    // The upgrade tests read their first prices from this block, so it goes in before anything
    // touches the garage.
    game::profile::writeEachIfMissing(prefs, game::defaultVehicleStatsBlock());
    sub = events.subscribe([this](const model::Event& e) { heard.push_back(e); });
  }
  // This and the two helpers below build a new object over the same store and hub on each call. A
  // test can therefore write a key directly between two calls and have the next call work from it.
  model::Wallet wallet() { return {prefs, events}; }
  model::Garage garage() { return {prefs, events}; }
  model::Tutorial tutorial() { return {prefs, events}; }
  // Picks the events of one type out of the variants heard so far, in the order they were sent, as
  // copies that later events do not change.
  template <class E>
  std::vector<E> heardOf() const {
    std::vector<E> out;
    for (const model::Event& e : heard)
      if (const E* x = std::get_if<E>(&e)) out.push_back(*x);
    return out;
  }

  engine::PrefStore prefs = engine::PrefStore::inMemory();
  model::EventHub events;
  std::vector<model::Event> heard;
  // Declared last so that it is destroyed first: the subscription ends while the hub and the
  // vector its callback writes to still exist.
  model::Subscription sub;
};

// A payment goes through when the balance is at least the price, and a refused one leaves the
// balance alone and sends no event.
TEST(Wallet, PaysOnlyWhatTheBalanceCoversAndEarnsUpToTheLargestInt) {
  struct Case {
    int balance, price;
    bool paid;
    int after;
  };
  // The first three rows stand around the boundary: 300 pays 300 and leaves 0, 299 does not. In
  // the last row INT_MIN + 1 is -INT_MAX, so taking it away would give twice INT_MAX; the balance
  // stops at INT_MAX instead of wrapping to a negative number.
  const Case cases[] = {{500, 300, true, 200}, {300, 300, true, 0}, {299, 300, false, 299},
                        {10, -5, true, 15},  // a damaged negative price still pays out, as it always has
                        {INT_MAX, INT_MIN + 1, true, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " pays " + std::to_string(c.price));
    // A new profile for each row, so that the event count below belongs to this payment alone.
    Profile p;
    p.prefs.setInt(keys::kEarn, c.balance);
    EXPECT_EQ(p.wallet().pay(c.price), c.paid);
    EXPECT_EQ(p.prefs.getInt(keys::kEarn), c.after);
    EXPECT_EQ(p.heardOf<model::CoinsChanged>().size(), c.paid ? 1u : 0u);
  }
  Profile p;
  // Five below the limit, earning 100 would run 95 past it. The balance is held at INT_MAX, and
  // the event has to carry that held value, not the sum.
  p.prefs.setInt(keys::kEarn, INT_MAX - 5);
  p.wallet().earn(100);
  EXPECT_EQ(p.prefs.getInt(keys::kEarn), INT_MAX);
  ASSERT_EQ(p.heardOf<model::CoinsChanged>().size(), 1u);
  EXPECT_EQ(p.heardOf<model::CoinsChanged>()[0].balance, INT_MAX);
}

// With too few coins the stars no longer decide the answer: car 2 with 99 coins and 1000 stars is
// still refused for coins, with the wording for star cars. Stars are compared once the coins
// suffice, so 100 coins with 19 stars gives InsufficientStars and 20 stars gives Confirm.
TEST(Garage, OnePurchaseRuleChecksCoinsFirstThenTheStarsOfStarCars) {
  struct Case {
    int vehicle, coins, stars;
    PurchaseCheck check;
  };
  // Car 2 needs 20 stars, car 4 50, car 7 75; the others coins only.
  const Case cases[] = {
      {1, 99, 1000, PurchaseCheck::InsufficientCoins},     {1, 100, 0, PurchaseCheck::Confirm},
      {2, 99, 1000, PurchaseCheck::InsufficientCoinsStars}, {2, 100, 19, PurchaseCheck::InsufficientStars},
      {2, 100, 20, PurchaseCheck::Confirm},                 {4, 100, 49, PurchaseCheck::InsufficientStars},
      {7, 100, 75, PurchaseCheck::Confirm},                 {10, 100, 0, PurchaseCheck::Confirm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("car " + std::to_string(c.vehicle) + " coins " + std::to_string(c.coins) + " stars " +
                 std::to_string(c.stars));
    Profile p;
    p.prefs.setInt(keys::kEarn, c.coins);
    p.prefs.setInt(keys::kTotalStars, c.stars);
    EXPECT_EQ(p.garage().check(c.vehicle, 100), c.check);
    // The purchase must follow the same rule as the check before it. If the two drifted apart, a
    // refused car could be sold, or a confirmed one could take no coins.
    const bool bought = p.garage().buy(c.vehicle, 100);
    EXPECT_EQ(bought, c.check == PurchaseCheck::Confirm);
    EXPECT_EQ(p.garage().owned(c.vehicle), bought);
    EXPECT_EQ(p.prefs.getInt(keys::kEarn), bought ? c.coins - 100 : c.coins);
    // Car 1 is the car the finish's buy-a-car prompt offers.
    EXPECT_EQ(p.prefs.hasKey(keys::kCivicUnlock), bought && c.vehicle == 1);
    EXPECT_EQ(p.heardOf<model::CarBought>().size(), bought ? 1u : 0u);
  }
  EXPECT_EQ(model::refusalText(PurchaseCheck::InsufficientCoinsStars), "Insufficient Coins/Stars");
}

TEST(Garage, CarsOwnedOrOutsideTheCatalogueAreNotBoughtAgain) {
  Profile p;
  p.prefs.setInt(keys::kEarn, 1000);
  // 1000 coins cover the price of 10, so the refusal can come only from the car itself. -1 and 11
  // lie just outside the range; car 10 is still sold in the test above.
  for (const int v : {0, -1, 11}) EXPECT_FALSE(p.garage().buy(v, 10)) << v;
  ASSERT_TRUE(p.garage().buy(3, 10));
  EXPECT_FALSE(p.garage().buy(3, 10));
  EXPECT_EQ(p.prefs.getInt(keys::kEarn), 990);
  // Choosing writes the car under two keys, and both have to name the same car afterwards.
  p.garage().choose(3);
  EXPECT_EQ(p.prefs.getInt(keys::kVehical), 3);
  EXPECT_EQ(p.prefs.getInt(keys::kMainMenuVehical), 3);
}

// Five presses in a row: four that each move the stat one step, and a fifth that marks it upgraded
// without charging.
TEST(Garage, AnUpgradePressChecksThePriceOnceThenStepsFourTimesThenMarksUpgraded) {
  Profile p;
  const model::UpgradeRow& row = model::upgradeRow(keys::Stat::Nitro, 5);
  p.prefs.setInt(keys::kEarn, 1'000'000);
  // The expected price is a running sum: after the second press it is the saved first price plus
  // priceIncrease[0] and priceIncrease[1]. The row's arrays start at 0 while steps count from 1,
  // hence n - 1 throughout the loop.
  int price = p.prefs.getInt(keys::nitroCoins(5));
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const model::UpgradePressed pressed = p.garage().upgrade(keys::Stat::Nitro, 5);
    EXPECT_EQ(pressed.outcome, model::UpgradeOutcome::Stepped);
    EXPECT_EQ(pressed.step, n);
    const model::StatShown shown = p.garage().shown(keys::Stat::Nitro, 5);
    price += row.priceIncrease[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(shown.price, price);
    EXPECT_EQ(shown.level, n);
    EXPECT_EQ(shown.text, row.rangeText[static_cast<std::size_t>(n - 1)]);
    EXPECT_FLOAT_EQ(shown.fill, model::kStepFill[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(p.prefs.getInt(keys::nitro(5)), static_cast<int>(row.value[static_cast<std::size_t>(n - 1)]));
  }
  // Taken after the fourth step, so the comparison below covers the fifth press alone.
  const int balance = p.prefs.getInt(keys::kEarn);
  EXPECT_EQ(p.garage().upgrade(keys::Stat::Nitro, 5).outcome, model::UpgradeOutcome::Completed);
  EXPECT_EQ(p.garage().shown(keys::Stat::Nitro, 5).text, "UPGRADED");
  EXPECT_EQ(p.garage().shown(keys::Stat::Nitro, 5).price, 0);
  EXPECT_EQ(p.garage().shown(keys::Stat::Nitro, 5).level, 4);
  EXPECT_EQ(p.prefs.getInt(keys::nitroCount(5)), 4);
  EXPECT_EQ(p.prefs.getInt(keys::kEarn), balance);  // the "UPGRADED" press pays nothing
  // Four steps and the completing press each send one event.
  EXPECT_EQ(p.heardOf<model::UpgradePressed>().size(), 5u);
}

TEST(Garage, ARefusedPressChangesNothingAndSaysSo) {
  Profile p;
  // One coin short of the first step, the closest a refused press can come to being paid.
  p.prefs.setInt(keys::kEarn, p.prefs.getInt(keys::accelCoins(0)) - 1);
  // A snapshot of the stat's keys and the balance as text. It tells a missing key from one that
  // reads as empty, so a refused press that wrote even a default value would show up.
  auto saved = [&p] {
    std::vector<std::string> out;
    for (const std::string& key : {keys::accel(0), keys::accelCoins(0), keys::accelCount(0), keys::accelText(0),
                                   keys::accelFillBar(0), keys::accelLevel(0), std::string(keys::kEarn)})
      out.push_back(key + (p.prefs.hasKey(key) ? "=" : " missing ") + p.prefs.getString(key) + "/" +
                    std::to_string(p.prefs.getFloat(key)));
    return out;
  };
  const std::vector<std::string> before = saved();
  const model::UpgradePressed pressed = p.garage().upgrade(keys::Stat::Accel, 0);
  EXPECT_EQ(pressed.outcome, model::UpgradeOutcome::Refused);
  EXPECT_EQ(saved(), before);
  // The refusal is still announced to listeners, but without a coin event, since no coins moved.
  ASSERT_EQ(p.heardOf<model::UpgradePressed>().size(), 1u);
  EXPECT_TRUE(p.heardOf<model::CoinsChanged>().empty());
}

// advance takes the step the caller believes is current and refuses if the saved one differs. That
// is why PressPlay fails while the tutorial stands at Welcome.
TEST(Tutorial, MovesOnlyFromTheStepItStandsAtAndCarZerosFirstStepsMoveIt) {
  Profile p;
  EXPECT_FALSE(p.tutorial().started());
  EXPECT_TRUE(p.tutorial().begin());
  EXPECT_FALSE(p.tutorial().begin());
  EXPECT_FALSE(p.tutorial().advance(TutorialStep::PressPlay));
  EXPECT_TRUE(p.tutorial().advance(TutorialStep::Welcome));
  EXPECT_EQ(p.prefs.getInt(keys::kTutStates), 1);

  p.prefs.setInt(keys::kEarn, 1'000'000);
  // Jumps ahead by writing the saved step directly, which sends no event and so stays out of the
  // count of moves below.
  p.prefs.setInt(keys::kTutStates, static_cast<int>(TutorialStep::BuySpeed));
  p.garage().upgrade(keys::Stat::Speed, 1);  // another car's step: no move
  EXPECT_TRUE(p.tutorial().at(TutorialStep::BuySpeed));
  p.garage().upgrade(keys::Stat::Speed, 0);
  EXPECT_TRUE(p.tutorial().at(TutorialStep::SpeedBought));
  // Puts the tutorial back where it was, so that the only difference from the press before is that
  // car 0 already has one speed step.
  p.prefs.setInt(keys::kTutStates, static_cast<int>(TutorialStep::BuySpeed));
  p.garage().upgrade(keys::Stat::Speed, 0);  // the second step: no move
  EXPECT_TRUE(p.tutorial().at(TutorialStep::BuySpeed));

  const std::vector<model::TutorialAdvanced> moves = p.heardOf<model::TutorialAdvanced>();
  // One move from Welcome and one from BuySpeed; begin is not reported as a move.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].from, TutorialStep::BuySpeed);
  EXPECT_EQ(moves[1].to, TutorialStep::SpeedBought);
  // Over is the end: even naming the current step correctly does not move the tutorial on.
  p.prefs.setInt(keys::kTutStates, static_cast<int>(TutorialStep::Over));
  EXPECT_TRUE(p.tutorial().over());
  EXPECT_FALSE(p.tutorial().advance(TutorialStep::Over));
}

TEST(EventHub, AnEndedSubscriptionHearsNothingEvenWhenEndedMidDelivery) {
  model::EventHub hub;
  std::vector<std::string> heard;
  // Declared before first because first's callback refers to it, although it is filled in later.
  model::Subscription second;
  model::Subscription first = hub.subscribe([&](const model::Event&) {
    heard.push_back("first");
    second.reset();
  });
  // Subscribed after first, so its turn in the delivery comes when first has already ended it. The
  // hub must notice that during the same publish, or "second" would be heard.
  second = hub.subscribe([&](const model::Event&) { heard.push_back("second"); });
  hub.publish(model::CoinsChanged{1});
  first.reset();
  // Both subscriptions have ended by now, so this event reaches nobody and the list keeps its
  // single entry.
  hub.publish(model::CoinsChanged{2});
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

}  // namespace
