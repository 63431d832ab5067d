/*
 * Holds one process-wide copy of the car tables, filled by the installer and handed out by
 * reference.
 */
#include "game/garage/car_stat_tables.h"

#include <atomic>

#include "engine/core/log.h"

namespace game::garage {
namespace {

CarStatTables& installed() {
  static CarStatTables tables;
  return tables;
}
std::atomic<bool> isInstalled{false};

}  // namespace

void installCarStatTables(const CarStatTables& tables) {
  // The tables are copied before the flag is set, so the flag never precedes the data.
  installed() = tables;
  isInstalled = true;
}

const CarStatTables& carStatTables() {
  static std::atomic<bool> warned{false};
  // The exchange lets only the first early reader log.
  if (!isInstalled && !warned.exchange(true))
    engine::log::error("garage: the car stats were read before the car data was installed; every stat reads 0");
  return installed();
}

}  // namespace game::garage
