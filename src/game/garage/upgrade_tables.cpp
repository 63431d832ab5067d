/*
 * Fetches a stat's four-step row from carStatTables(), indexed by vehicle first and stat second.
 */
#include "game/garage/upgrade_tables.h"

#include <cstddef>

#include "game/garage/car_stat_tables.h"

namespace game::garage {

const UpgradeRow& upgradeRow(profile::Stat s, int v) {
  return carStatTables()[static_cast<std::size_t>(v)].stats[static_cast<std::size_t>(s)].steps;
}

}  // namespace game::garage
