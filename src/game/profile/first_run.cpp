/*
 * Holds the profile's starting values in tables and writes them to the preference store where they
 * are missing. Each table is a function-local static, built on its first call and shared from then
 * on. The table writers use one of two tests: one guard key for a whole table, or a test per key.
 * The vehicle locks have no table; a loop builds their keys. firstRunValue reads the same tables
 * without touching the store, so changing a table changes both what is written and what is looked
 * up.
 */
#include "game/profile/first_run.h"

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "game/profile/profile_keys.h"

namespace game::profile {
namespace {

constexpr float kContainerStart = -24.82343f;  // the strip scrolled to its first level

PrefDefault entry(std::string_view key, engine::PrefValue value) { return {std::string(key), std::move(value)}; }

void write(engine::PrefStore& store, const PrefDefault& d) {
  if (const auto* i = std::get_if<std::int32_t>(&d.value))
    store.setInt(d.key, *i);
  else if (const auto* f = std::get_if<float>(&d.value))
    store.setFloat(d.key, *f);
  else
    store.setString(d.key, std::get<std::string>(d.value));
}

const std::vector<PrefDefault>& levelProgress() {
  static const std::vector<PrefDefault> group{entry(kUnlock, 0), entry(kSelectedLevel, 0), entry(kUnlock1, 0),
                                              entry(kSelectedLevel1, 0), entry(kUnloackLevelButton, 0)};
  return group;
}

const std::vector<PrefDefault>& settings() {
  static const std::vector<PrefDefault> values{entry(kMusic, 0.5f),          entry(kSound, 1.0f),
                                               entry(kMainMenuVehical, 0),   entry(kVehical, 0),
                                               entry(kQuality, firstRunQuality(false)),           entry(kCarParentPosChanger, 0.0f)};
  return values;
}

const std::vector<PrefDefault>& totals() {
  static const std::vector<PrefDefault> group{entry(kScore, 0), entry(kEarn, 0), entry(kTotalStars, 0)};
  return group;
}

const std::vector<PrefDefault>& levelBars() {
  static const std::vector<PrefDefault> group = [] {
    std::vector<PrefDefault> keys;
    // Runs stat by stat, 4 x 10 = 40 entries, so speedLevel(0), the key that guards this group,
    // comes first.
    for (const Stat stat : kStats)
      for (int v = 0; v < kVehicleCount; ++v) keys.push_back(entry(statLevel(stat, v), 0));
    return keys;
  }();
  return group;
}

const std::vector<PrefDefault>& containerPositions() {
  static const std::vector<PrefDefault> group{entry(kContainerPos, kContainerStart),
                                              entry(kContainerPos1, kContainerStart)};
  return group;
}

const std::vector<PrefDefault>& levelControls() {
  static const std::vector<PrefDefault> group{entry(kCarControl, 0), entry(kCivicUnlock, 0)};
  return group;
}

const std::vector<PrefDefault>& levelPrompts() {
  static const std::vector<PrefDefault> values{entry(kRateus, 0), entry(kLikePanel, 1), entry(kNext, 1)};
  return values;
}

}  // namespace

void writeGroupIfMissing(engine::PrefStore& store, std::string_view guard, std::span<const PrefDefault> group) {
  // Tested once, before any write, because the guard is itself a member of the groups passed here.
  // A test inside the loop would stop at it: kSelectedLevel is second in levelProgress, so the
  // three keys after it would stay unwritten.
  if (store.hasKey(guard)) return;
  for (const PrefDefault& d : group) write(store, d);
}

void writeEachIfMissing(engine::PrefStore& store, std::span<const PrefDefault> values) {
  for (const PrefDefault& d : values)
    if (!store.hasKey(d.key)) write(store, d);
}

void writeFirstRunLevelProgress(engine::PrefStore& store) { writeGroupIfMissing(store, kSelectedLevel, levelProgress()); }
int firstRunQuality(bool modestMachine) { return modestMachine ? 0 : 1; }

void writeFirstRunSettings(engine::PrefStore& store) { writeEachIfMissing(store, settings()); }
void writeFirstRunTotals(engine::PrefStore& store) { writeGroupIfMissing(store, kScore, totals()); }

void writeFirstRunVehicleLocks(engine::PrefStore& store, int lastVehicle) {
  // Starts at 1 because vehicle 0 has no lock key; a lastVehicle below 1 writes nothing.
  for (int n = 1; n <= lastVehicle; ++n) {
    const std::string key = unlockVehical(n);
    if (!store.hasKey(key)) store.setInt(key, 0);
  }
}

void writeFirstRunMainScreen(engine::PrefStore& store) {
  writeFirstRunLevelProgress(store);
  writeFirstRunSettings(store);
  writeFirstRunTotals(store);
  writeFirstRunVehicleLocks(store);
}

void writeFirstRunLevelBars(engine::PrefStore& store) { writeGroupIfMissing(store, speedLevel(0), levelBars()); }

void writeFirstRunLevelSelection(engine::PrefStore& store) {
  writeFirstRunLevelProgress(store);
  writeGroupIfMissing(store, kContainerPos, containerPositions());
}

void writeFirstRunLevelScene(engine::PrefStore& store) {
  writeGroupIfMissing(store, kCarControl, levelControls());
  writeEachIfMissing(store, levelPrompts());
}

}  // namespace game::profile

namespace game::profile {

std::optional<engine::PrefValue> firstRunValue(std::string_view key) {
  // A new table must join this list as well, or savedValueRules finds no default for its keys.
  for (const std::vector<PrefDefault>* table : {&levelProgress(), &settings(), &totals(), &levelBars(),
                                                &containerPositions(), &levelControls(), &levelPrompts()})
    for (const PrefDefault& d : *table)
      if (d.key == key) return d.value;
  // Must cover the same numbers as writeFirstRunVehicleLocks: "UnlockVehical10" gives 0, while
  // "UnlockVehical11" ends at nullopt.
  for (int n = 1; n <= kLastOwnableVehicle; ++n)
    if (unlockVehical(n) == key) return engine::PrefValue(std::int32_t{0});
  return std::nullopt;
}

}  // namespace game::profile
