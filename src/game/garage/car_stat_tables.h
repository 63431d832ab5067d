#pragma once
// The numbers behind the four stats of vehicles 0..9: what each starts with on a fresh profile and
// what each of its four upgrade steps stores. They are car data (each car's entry in the
// catalogue); the scenes layer reads them and installs them here once, before any scene is built,
// and the garage's components read them through default_vehicle_stats.h and upgrade_tables.h.
#include <array>

#include "game/garage/default_vehicle_stats.h"
#include "game/garage/upgrade_tables.h"
#include "game/profile/profile_keys.h"

namespace game::garage {

struct StatTable {
  StatDefault start;  // the first-run values
  UpgradeRow steps;   // steps 1..4
};

struct CarStatTable {
  std::array<StatTable, profile::kStats.size()> stats;  // in profile::kStats order
};

using CarStatTables = std::array<CarStatTable, profile::kVehicleCount>;  // by vehicle

void installCarStatTables(const CarStatTables& tables);
// Zeros (and one error line) until installed.
const CarStatTables& carStatTables();

}  // namespace game::garage
