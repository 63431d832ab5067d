/*
 * Flattens the catalogue's first-run stats into one list of profile defaults by walking a table of
 * columns, each pairing a key builder with a value reader. defaultVehicleStatsBlock runs the
 * columns for each stat and vehicle, so changing the column or loop order changes the order of the
 * list.
 */
#include "game/garage/default_vehicle_stats.h"

#include <cstddef>
#include <string>

#include "game/model/car_catalogue.h"

namespace game {
namespace {

// One saved column of a stat: how its key is named and which part of the defaults it holds.
struct Column {
  std::string (*key)(profile::Stat, int);
  engine::PrefValue (*value)(const model::StatStart&);
};

constexpr std::array<Column, 4> kStatColumns{{
    {profile::statValue,
     [](const model::StatStart& d) { return std::visit([](auto x) { return engine::PrefValue{x}; }, d.value); }},
    {profile::statText, [](const model::StatStart& d) { return engine::PrefValue{std::string(d.text)}; }},
    {profile::statCount, [](const model::StatStart&) { return engine::PrefValue{kFirstRunStepCount}; }},
    {profile::statCoins, [](const model::StatStart& d) { return engine::PrefValue{d.coins}; }},
}};
// Kept apart from the other columns because the fill values follow after all the stats, not within
// each one.
constexpr Column kFillColumn{profile::statFillBar, [](const model::StatStart& d) { return engine::PrefValue{d.fillBar}; }};

void appendColumn(std::vector<profile::PrefDefault>& block, const Column& column, profile::Stat stat) {
  for (int v = 0; v < profile::kVehicleCount; ++v) block.push_back({column.key(stat, v), column.value(model::firstRunStat(stat, v))});
}

}  // namespace

std::vector<profile::PrefDefault> defaultVehicleStatsBlock() {
  std::vector<profile::PrefDefault> block;
  // 4 stats x 5 columns x 10 vehicles = 200 entries, so the vector does not grow while it is
  // filled.
  block.reserve(profile::kStats.size() * (kStatColumns.size() + 1) * profile::kVehicleCount);
  for (const profile::Stat stat : profile::kStats)
    for (const Column& column : kStatColumns) appendColumn(block, column, stat);
  for (const profile::Stat stat : profile::kStats) appendColumn(block, kFillColumn, stat);
  return block;
}

}  // namespace game
