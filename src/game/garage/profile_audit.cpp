/*
 * Works out from the car catalogue what a saved profile should hold and compares that with the
 * stored keys. expectedAfter is the shared core: auditStat compares a stat's keys with its result,
 * and stepPrice takes from it the price of each step that profileSpending adds up. The audit
 * functions append their lines to one vector that profileAudit owns, and the store is only read. A
 * step counter has to pass its own checks before it is used to look anything up.
 */
#include "game/garage/profile_audit.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <variant>

#include "game/garage/default_vehicle_stats.h"
#include "game/model/car_catalogue.h"
#include "game/model/garage.h"
#include "game/profile/profile_keys.h"

namespace game::garage {
namespace {

namespace keys = profile;

using model::kStepFill;
using model::kUpgradeSteps;
using model::kUpgradedText;

// The upgrader's tutorial hooks: reaching `step` takes the starter car's first step of `stat`.
struct TutorialHook {
  int step;
  keys::Stat stat;
};
constexpr std::array<TutorialHook, 2> kHooks{{{12, keys::Stat::Speed}, {14, keys::Stat::Steering}}};

// Reads the key with the getter of its stored type, so a key saved with the wrong type is reported
// as it stands: an Int 3 reads "= 3", a String 3 reads "= "3"" in quotes.
std::string shown(const engine::PrefStore& prefs, const std::string& key) {
  switch (prefs.typeOf(key)) {
    case engine::PrefType::Missing: return key + " missing";
    case engine::PrefType::Int: return key + " = " + std::to_string(prefs.getInt(key));
    case engine::PrefType::Float: return key + " = " + std::to_string(prefs.getFloat(key));
    case engine::PrefType::String: return key + " = \"" + prefs.getString(key) + "\"";
  }
  return key;
}

// What a stat's keys hold after k steps.
struct StatState {
  // The alternative held matters as much as the number, since holds compares types too.
  engine::PrefValue value;
  // The price of the next step, not the sum paid so far.
  std::int32_t coins;
  std::string_view text;
  float fill;
};

// k must be 0..4, because k - 1 indexes the catalogue's four-element arrays. auditStat checks the
// range first and stepPrice asks for 0..3 only.
StatState expectedAfter(keys::Stat stat, int v, int k) {
  const model::StatStart& first = model::firstRunStat(stat, v);
  if (k == 0)
    return {std::visit([](auto x) { return engine::PrefValue{x}; }, first.value), first.coins, first.text,
            first.fillBar};
  const model::UpgradeRow& row = model::upgradeRow(stat, v);
  const auto i = static_cast<std::size_t>(k - 1);
  std::int32_t coins = first.coins;
  // Prices build up from the first one, step i included. With a first price of 100 and increases
  // of 50 and 70, k = 2 gives 100 + 50 + 70 = 220.
  for (std::size_t n = 0; n <= i; ++n) coins += row.priceIncrease[n];
  // Steering stays a float and the other stats become ints, rounded rather than cut off, so that a
  // float just under 280 still gives 280.
  const engine::PrefValue value = stat == keys::Stat::Steering
                                      ? engine::PrefValue{row.value[i]}
                                      : engine::PrefValue{static_cast<std::int32_t>(std::lround(row.value[i]))};
  return {value, coins, row.rangeText[i], kStepFill[i]};
}

// Step n (1..4) is bought at the price the profile shows before it.
std::int64_t stepPrice(keys::Stat stat, int v, int n) { return expectedAfter(stat, v, n - 1).coins; }

// The type is compared before the value, so a Float 3.0 does not pass for an Int 3, and a missing
// key fails as well.
bool holds(const engine::PrefStore& prefs, const std::string& key, const engine::PrefValue& value) {
  if (prefs.typeOf(key) != engine::prefTypeOf(value)) return false;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return prefs.getInt(key) == *i;
  if (const auto* f = std::get_if<float>(&value))
    return engine::samePrefValue(engine::PrefValue{prefs.getFloat(key)}, *f);
  return prefs.getString(key) == std::get<std::string>(value);
}

void auditStat(const engine::PrefStore& prefs, keys::Stat stat, int v, std::vector<std::string>& out) {
  const std::string countKey = keys::statCount(stat, v);
  const std::string valueKey = keys::statValue(stat, v);
  const std::string coinsKey = keys::statCoins(stat, v);
  const std::string textKey = keys::statText(stat, v);
  const std::string fillKey = keys::statFillBar(stat, v);
  const std::string levelKey = keys::statLevel(stat, v);
  // Without a usable counter there is nothing to compare the other keys with, so this stat ends
  // with one line instead of a string of follow-on ones.
  if (prefs.typeOf(countKey) != engine::PrefType::Int)
    return out.push_back(shown(prefs, countKey) + ": not a step count");
  const int k = prefs.getInt(countKey);
  // Must come before expectedAfter: a k of 5 would read past the end of its arrays.
  if (k < 0 || k > kUpgradeSteps) return out.push_back(shown(prefs, countKey) + ": steps bought are 0..4");

  const StatState want = expectedAfter(stat, v, k);
  const std::string after = " after " + std::to_string(k) + " steps (" + countKey + ")";
  if (!holds(prefs, valueKey, want.value)) out.push_back(shown(prefs, valueKey) + ": not the driving value" + after);
  if (!holds(prefs, fillKey, engine::PrefValue{want.fill}))
    out.push_back(shown(prefs, fillKey) + ": not the fill" + after);
  // The mark counts only when the text and the zero price are both there after step four. With
  // just one of them the stat is held to the ordinary text and price below, and the odd key is
  // reported.
  const bool marked = k == kUpgradeSteps && holds(prefs, textKey, std::string(kUpgradedText)) && holds(prefs, coinsKey, 0);
  if (!marked) {
    if (!holds(prefs, textKey, std::string(want.text)))
      out.push_back(shown(prefs, textKey) + ": not the range text" + after);
    if (!holds(prefs, coinsKey, want.coins)) out.push_back(shown(prefs, coinsKey) + ": not the next price" + after);
  }
  // Compared by number alone, while the keys above must match in type too.
  if (prefs.getInt(levelKey) != k) out.push_back(shown(prefs, levelKey) + ": the level bar does not show" + after);
}

// Starts at vehicle 1, since vehicle 0 is free and counts as owned without a look at its key.
void auditCars(const engine::PrefStore& prefs, std::vector<std::string>& out) {
  for (int n = 1; n <= keys::kLastOwnableVehicle; ++n) {
    const std::string key = keys::unlockVehical(n);
    const int owned = prefs.getInt(key);
    if (owned != 0 && owned != 1) out.push_back(shown(prefs, key) + ": a car is owned (1) or not (0)");
  }
  const int chosen = prefs.getInt(keys::kVehical);
  // The range is tested before the unlock key is read, so a negative or too large number counts as
  // not owned.
  const bool owned = chosen == 0 || (chosen > 0 && chosen <= keys::kLastOwnableVehicle &&
                                     prefs.getInt(keys::unlockVehical(chosen)) == 1);
  if (!owned) out.push_back(shown(prefs, std::string(keys::kVehical)) + ": the chosen car is not owned");
  const std::string copy(keys::kMainMenuVehical);
  if (prefs.hasKey(copy) && prefs.getInt(copy) != chosen)
    out.push_back(shown(prefs, copy) + ": not a copy of " + shown(prefs, std::string(keys::kVehical)));
}

void auditTutorial(const engine::PrefStore& prefs, std::vector<std::string>& out) {
  const std::string key(keys::kTutStates);
  if (!prefs.hasKey(key)) return;
  const int step = prefs.getInt(key);
  if (prefs.typeOf(key) != engine::PrefType::Int || step < 0 || step > keys::kTutorialOverStep)
    return out.push_back(shown(prefs, key) + ": a tutorial step is 0..16");
  // The hooks add up as the tutorial goes on: at step 13 only the speed step must have been
  // bought, from step 14 the steering step too.
  for (const TutorialHook& hook : kHooks) {
    const std::string count = keys::statCount(hook.stat, 0);
    if (step >= hook.step && prefs.getInt(count) < 1)
      out.push_back(shown(prefs, key) + ": past its hook, yet " + shown(prefs, count));
  }
}

}  // namespace

std::vector<std::string> profileAudit(const engine::PrefStore& prefs) {
  std::vector<std::string> out;
  const std::string earn(keys::kEarn);
  // The coin, tutorial and car rules are checked even for a profile that has no first-run stats
  // yet.
  if (prefs.getInt(earn) < 0) out.push_back(shown(prefs, earn) + ": coins are never negative");
  auditTutorial(prefs, out);
  auditCars(prefs, out);
  if (!prefs.hasKey(keys::speed(0))) return out;  // no first-run stats yet: nothing bought
  for (int v = 0; v < keys::kVehicleCount; ++v)
    for (const keys::Stat stat : keys::kStats) auditStat(prefs, stat, v, out);
  return out;
}

// Does not audit: it takes the unlock keys and counters as they are. The index into carPrices is
// the vehicle number, and an empty span adds no car costs.
std::int64_t profileSpending(const engine::PrefStore& prefs, std::span<const int> carPrices) {
  std::int64_t spent = 0;
  for (std::size_t v = 1; v < carPrices.size(); ++v)
    if (prefs.getInt(keys::unlockVehical(static_cast<int>(v))) == 1) spent += carPrices[v];
  for (int v = 0; v < keys::kVehicleCount; ++v)
    for (const keys::Stat stat : keys::kStats) {
      const int k = prefs.getInt(keys::statCount(stat, v));
      // The count is capped, so a counter of 7 costs as much as 4, and zero or less adds nothing.
      // With a first price of 100 and a first increase of 50, two steps cost 100 + 150 = 250.
      for (int n = 1; n <= k && n <= kUpgradeSteps; ++n) spent += stepPrice(stat, v, n);
    }
  return spent;
}

}  // namespace game::garage
