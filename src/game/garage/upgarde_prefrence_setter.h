#pragma once
// Writes the first-run stats, prices, step counters, range texts and bar fills of vehicles 0..9
// (see default_vehicle_stats.h) when its scene starts, unless "speed0" exists. That one key guards
// the whole block: a profile holding it is never topped up, and a profile without it gets the
// whole block again, over any upgrades. No fields, no operations.
#include "engine/core/component.h"

namespace game {

class UpgardePrefrenceSetter : public engine::Component {
 protected:
  // Awake, not Start: the garage shows these values from its own Start, which must find them.
  void Awake() override;
};

}  // namespace game
