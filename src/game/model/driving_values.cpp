/*
 * Translates upgrade step counts into driving values and measured figures by reading the car
 * catalogue, where step 0 lives in the first-run entry and steps 1 to 4 in the upgrade row. The
 * correction of saved values uses the same lookup: it finds the stat and car behind a preference
 * key, reads the step count stored beside it and raises a value that lies below that step's.
 */
#include "game/model/driving_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

#include <fmt/format.h>

#include "game/model/car_catalogue.h"

namespace game::model {
namespace {

float numberOf(const DrivingValue& value) {
  return std::visit([](auto x) { return static_cast<float>(x); }, value);
}

struct StatOfCar {
  profile::Stat stat;
  int v;
};

// Built once, on first use, as a reverse map from each stat's preference key to its stat and car.
const std::unordered_map<std::string, StatOfCar>& drivingKeys() {
  static const std::unordered_map<std::string, StatOfCar> keys = [] {
    std::unordered_map<std::string, StatOfCar> k;
    for (int v = 0; v < profile::kVehicleCount; ++v)
      for (const profile::Stat s : profile::kStats) k.emplace(profile::statValue(s, v), StatOfCar{s, v});
    return k;
  }();
  return keys;
}

}  // namespace

float stepValue(profile::Stat s, int v, int k) {
  if (k <= 0) return numberOf(firstRunStat(s, v).value);
  // Step k sits at index k - 1, and a k above 4 reads the last step.
  return upgradeRow(s, v).value[static_cast<std::size_t>(std::min(k, kUpgradeSteps) - 1)];
}

float measuredFigure(profile::Stat s, int v, int k) {
  if (k <= 0) return firstRunStat(s, v).measured;
  return upgradeRow(s, v).measured[static_cast<std::size_t>(std::min(k, kUpgradeSteps) - 1)];
}

StepFigure stepFigure(const engine::PrefStore& prefs, profile::Stat s, int v) {
  if (carEntry(v) == nullptr) return {};
  // Clamped because the saved counter can lie outside 0..4; a counter of 5 reads as all steps
  // bought, with no next figure.
  const int k = std::clamp(prefs.getInt(profile::statCount(s, v)), 0, kUpgradeSteps);
  StepFigure out{measuredFigure(s, v, k), std::nullopt};
  if (k < kUpgradeSteps) out.next = measuredFigure(s, v, k + 1);
  return out;
}

float nitroTopSpeed(int v, float plainTopSpeed, float nitroValue) {
  // Measured from the first-run speed, not the upgraded one. With a first-run speed of 180, a
  // nitro value of 220 and a current 200, the push is 40 and the result 240; a nitro value of 170
  // leaves 200.
  const float push = nitroValue - stepValue(profile::Stat::Speed, v, 0);
  return plainTopSpeed + std::max(push, 0.0f);
}

std::optional<engine::PrefCorrection> correctedDrivingValue(std::string_view key, const engine::PrefValue& value,
                                                            const engine::PrefLookup& stored) {
  const auto it = drivingKeys().find(std::string(key));
  if (it == drivingKeys().end()) return std::nullopt;
  const auto [stat, v] = it->second;
  // Only a whole, valid step count says which value the car should hold.
  const engine::PrefValue* count = stored(profile::statCount(stat, v));
  const auto* k = count != nullptr ? std::get_if<std::int32_t>(count) : nullptr;
  if (k == nullptr || *k < 0 || *k > kUpgradeSteps) return std::nullopt;
  const float now = stepValue(stat, v, *k);
  const bool steering = stat == profile::Stat::Steering;
  const auto* i = std::get_if<std::int32_t>(&value);
  const auto* f = std::get_if<float>(&value);
  if (steering ? f == nullptr : i == nullptr) return std::nullopt;  // not a type the game saves here
  const float saved = steering ? *f : static_cast<float>(*i);
  // Equal and higher values are kept, and the negated test also keeps a NaN.
  if (!(saved < now)) return std::nullopt;
  engine::PrefCorrection c;
  if (steering)
    c.value = now;
  else
    c.value = static_cast<std::int32_t>(std::lround(now));
  c.reason = *k == 0 ? std::string("is below its first-run value")
                     : fmt::format("is below what upgrade step {} of {} gives now", *k, kUpgradeSteps);
  return c;
}

}  // namespace game::model
