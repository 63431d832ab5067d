#include "game/garage/upgarde_prefrence_setter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/garage/default_vehicle_stats.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

void UpgardePrefrenceSetter::Awake() {
  engine::PrefStore& store = platform::prefs(*this);
  const std::string guard = profile::speed(0);
  if (store.hasKey(guard)) return;

  std::vector<profile::PrefDefault> block = defaultVehicleStatsBlock();
  // The guard goes last: should the block ever be saved key by key (outside the frame's grouped
  // save), a run cut short inside it leaves the guard missing and the next start writes the block
  // again, instead of keeping a half-written one.
  std::stable_partition(block.begin(), block.end(), [&guard](const profile::PrefDefault& d) { return d.key != guard; });
  profile::writeGroupIfMissing(store, guard, block);
}

}  // namespace game
