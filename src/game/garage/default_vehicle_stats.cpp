#include "game/garage/default_vehicle_stats.h"

#include <cstddef>
#include <string>

namespace game {
namespace {

using I = std::int32_t;

// Per vehicle: speed, nitro, accel, steering as {driving value, first price, range text, fill}.
constexpr std::array<DefaultVehicleStats, profile::kVehicleCount> kDefaults{{
    {{{{I{240}, 300, "200 - 210", 0.25f}, {I{260}, 500, "15 - 16", 0.40f},
       {I{3500}, 200, "1.5 - 2.5", 0.52f}, {30.0f, 500, "20 - 21.5", 0.40f}}}},
    {{{{I{240}, 400, "220 - 230", 0.30f}, {I{260}, 700, "18 - 19", 0.45f},
       {I{3500}, 200, "2.5 - 3.5", 0.53f}, {30.0f, 600, "22.5 - 23", 0.50f}}}},
    {{{{I{240}, 500, "240 - 250", 0.37f}, {I{260}, 800, "16 - 17", 0.50f},
       {I{3500}, 300, "4.5 - 5.5", 0.54f}, {30.0f, 700, "22 - 23.5", 0.60f}}}},
    {{{{I{240}, 600, "260 - 270", 0.41f}, {I{260}, 800, "19 - 20", 0.50f},
       {I{3500}, 300, "6.5 - 7.5", 0.55f}, {30.0f, 500, "21 - 22.5", 0.50f}}}},
    {{{{I{240}, 700, "270 - 280", 0.45f}, {I{260}, 900, "21 - 22", 0.55f},
       {I{3500}, 400, "8.5 - 9.5", 0.52f}, {30.0f, 400, "23 - 25.5", 0.45f}}}},
    {{{{I{240}, 800, "280 - 290", 0.50f}, {I{260}, 1000, "14 - 15", 0.55f},
       {I{3500}, 400, "5.5 - 6.5", 0.53f}, {30.0f, 500, "24 - 26.5", 0.55f}}}},
    {{{{I{240}, 900, "290 - 300", 0.55f}, {I{260}, 1500, "21 - 22", 0.60f},
       {I{3500}, 500, "3.5 - 4.5", 0.52f}, {37.0f, 600, "24.5 - 26", 0.56f}}}},
    {{{{I{240}, 1000, "300 - 310", 0.57f}, {I{260}, 2000, "22 - 23", 0.60f},
       {I{3500}, 500, "7.5 - 8.5", 0.54f}, {38.0f, 700, "25 - 26", 0.50f}}}},
    {{{{I{240}, 1100, "310 - 320", 0.60f}, {I{260}, 2200, "23 - 24", 0.61f},
       {I{3500}, 600, "9.5 - 10.5", 0.51f}, {39.0f, 800, "26.5 - 28", 0.61f}}}},
    {{{{I{240}, 1200, "320 - 330", 0.63f}, {I{260}, 2500, "27 - 28", 0.62f},
       {I{3500}, 600, "10.5 - 11.5", 0.60f}, {40.0f, 1000, "29 - 30", 0.63f}}}},
}};

const StatDefault& of(profile::Stat stat, int v) {
  return kDefaults[static_cast<std::size_t>(v)].stats[static_cast<std::size_t>(stat)];
}

// One saved column of a stat: how its key is named and which part of the defaults it holds.
struct Column {
  std::string (*key)(profile::Stat, int);
  engine::PrefValue (*value)(const StatDefault&);
};

constexpr std::array<Column, 4> kStatColumns{{
    {profile::statValue,
     [](const StatDefault& d) { return std::visit([](auto x) { return engine::PrefValue{x}; }, d.value); }},
    {profile::statText, [](const StatDefault& d) { return engine::PrefValue{std::string(d.text)}; }},
    {profile::statCount, [](const StatDefault&) { return engine::PrefValue{kFirstRunStepCount}; }},
    {profile::statCoins, [](const StatDefault& d) { return engine::PrefValue{d.coins}; }},
}};
constexpr Column kFillColumn{profile::statFillBar, [](const StatDefault& d) { return engine::PrefValue{d.fillBar}; }};

void appendColumn(std::vector<profile::PrefDefault>& block, const Column& column, profile::Stat stat) {
  for (int v = 0; v < profile::kVehicleCount; ++v) block.push_back({column.key(stat, v), column.value(of(stat, v))});
}

}  // namespace

const std::array<DefaultVehicleStats, profile::kVehicleCount>& defaultVehicleStats() { return kDefaults; }

std::vector<profile::PrefDefault> defaultVehicleStatsBlock() {
  std::vector<profile::PrefDefault> block;
  block.reserve(profile::kStats.size() * (kStatColumns.size() + 1) * profile::kVehicleCount);
  for (const profile::Stat stat : profile::kStats)
    for (const Column& column : kStatColumns) appendColumn(block, column, stat);
  for (const profile::Stat stat : profile::kStats) appendColumn(block, kFillColumn, stat);
  return block;
}

}  // namespace game
