/*
 * Applies the purchase and upgrade rules straight to the saved profile, keeping no copy of any
 * value. A car purchase is checked, written, paid and then published. An upgrade press passes one
 * price check, picks its outcome from the saved step count, and leaves it to step to pay and to
 * write the new value, price and texts from the catalogue row.
 */
#include "game/model/garage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/model/car_catalogue.h"
#include "game/profile/saturating_add.h"

namespace game::model {

namespace keys = profile;

namespace {

// Car 0's first step of these stats moves the tutorial on from the given step.
struct TutorialHook {
  keys::Stat stat;
  TutorialStep at;
};
constexpr std::array<TutorialHook, 2> kTutorialHooks{{
    {keys::Stat::Speed, TutorialStep::BuySpeed},
    {keys::Stat::Steering, TutorialStep::BuySteering},
}};

bool hasStats(int v) { return v >= 0 && v < keys::kVehicleCount; }

}  // namespace

std::string_view refusalText(PurchaseCheck check) {
  switch (check) {
    case PurchaseCheck::InsufficientCoins: return "Insufficient Coins";
    case PurchaseCheck::InsufficientCoinsStars: return "Insufficient Coins/Stars";
    case PurchaseCheck::InsufficientStars: return "Insufficient Stars";
    case PurchaseCheck::Confirm: break;
  }
  return {};
}

bool Garage::owned(int v) const { return v == 0 || prefs_.getInt(keys::unlockVehical(v)) == 1; }

int Garage::chosen() const { return prefs_.getInt(keys::kVehical); }

void Garage::choose(int v) {
  prefs_.setInt(keys::kVehical, v);
  prefs_.setInt(keys::kMainMenuVehical, v);
}

PurchaseCheck Garage::check(int v, int price) const {
  const CarEntry* car = carEntry(v);
  // A car without a catalogue entry counts as one that needs no stars, so only its price can
  // refuse it.
  const bool starCar = car != nullptr && car->starsNeeded > 0;
  if (!wallet().covers(price)) return starCar ? PurchaseCheck::InsufficientCoinsStars : PurchaseCheck::InsufficientCoins;
  if (starCar && prefs_.getInt(keys::kTotalStars) < car->starsNeeded) return PurchaseCheck::InsufficientStars;
  return PurchaseCheck::Confirm;
}

bool Garage::buy(int v, int price) {
  if (v < 1 || v > keys::kLastOwnableVehicle || owned(v) || check(v, price) != PurchaseCheck::Confirm) return false;
  prefs_.setInt(keys::unlockVehical(v), 1);
  // Car 1 is the car the finish's buy-a-car prompt offers: owning it ends the prompt.
  if (v == 1) prefs_.setInt(keys::kCivicUnlock, 1);
  // check has already found the price covered, so the result of pay needs no test here.
  wallet().pay(price);
  events_.publish(CarBought{v});
  return true;
}

UpgradePressed Garage::upgrade(keys::Stat s, int v) {
  UpgradePressed pressed{s, v, UpgradeOutcome::Refused, 0};
  // A car outside the stat range is refused without an event, while a price that is not covered is
  // refused with one.
  if (!hasStats(v)) return pressed;
  if (!wallet().covers(prefs_.getInt(keys::statCoins(s, v)))) {
    events_.publish(pressed);
    return pressed;
  }
  const std::string levelKey = keys::statLevel(s, v);
  prefs_.setInt(levelKey, std::min(profile::saturatingAdd(prefs_.getInt(levelKey), 1), kUpgradeSteps));
  // k is the number of steps already bought. With four steps, k = 2 buys step 3; k = 4 pays
  // nothing, sets the price to 0 and marks the stat completed. The count then stays at 4, so a
  // later press completes again.
  const int k = prefs_.getInt(keys::statCount(s, v));
  if (k >= 0 && k < kUpgradeSteps) {
    step(s, v, k + 1);
    pressed.outcome = UpgradeOutcome::Stepped;
    pressed.step = k + 1;
  } else if (k == kUpgradeSteps) {
    prefs_.setInt(keys::statCoins(s, v), 0);
    prefs_.setString(keys::statText(s, v), kUpgradedText);
    pressed.outcome = UpgradeOutcome::Completed;
  } else {
    pressed.outcome = UpgradeOutcome::Unchanged;
  }
  events_.publish(pressed);
  return pressed;
}

void Garage::step(keys::Stat s, int v, int n) {
  const UpgradeRow& row = upgradeRow(s, v);
  // n counts from 1 and the row's arrays from 0; upgrade passes only 1 to kUpgradeSteps.
  const auto i = static_cast<std::size_t>(n - 1);
  if (v == 0 && n == 1)
    for (const TutorialHook& hook : kTutorialHooks)
      if (hook.stat == s) tutorial().advance(hook.at);
  const std::string valueKey = keys::statValue(s, v);
  // Steering is saved as a float; the other stats are saved as ints, rounded to the nearest.
  if (s == keys::Stat::Steering)
    prefs_.setFloat(valueKey, row.value[i]);
  else
    prefs_.setInt(valueKey, static_cast<int>(std::lround(row.value[i])));
  const std::string coinsKey = keys::statCoins(s, v);
  // Read before the key is overwritten: a price of 100 with an increase of 50 pays 100 and saves
  // 150.
  const int price = prefs_.getInt(coinsKey);
  wallet().pay(price);
  prefs_.setFloat(keys::statFillBar(s, v), kStepFill[i]);
  prefs_.setInt(coinsKey, profile::saturatingAdd(price, row.priceIncrease[i]));
  prefs_.setString(keys::statText(s, v), row.rangeText[i]);
  prefs_.setInt(keys::statCount(s, v), n);
}

StatShown Garage::shown(keys::Stat s, int v) const {
  return {prefs_.getString(keys::statText(s, v)), prefs_.getInt(keys::statCoins(s, v)),
          prefs_.getFloat(keys::statFillBar(s, v)), prefs_.getInt(keys::statLevel(s, v))};
}

}  // namespace game::model
