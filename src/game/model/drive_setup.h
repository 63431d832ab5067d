#pragma once
// What the chosen car drives with: its saved stats, changed by the modifier of the moment, in one
// place for every component that sets the vehicle controller (the level's start, free drive's
// start, the nitro, the speed zones).
#include <optional>

#include "engine/prefs/pref_store.h"

namespace game::model {

struct DriveValues {
  float maxSpeed = 0;         // km/h
  float steerAngle = 0;       // degrees
  float maxEngineTorque = 0;  // N m
};

enum class DriveModifier {
  None,            // the saved stats: "speed", "steering" and "accel" + v
  Nitro,           // the nitro's top speed (nitroTopSpeed of "speed" and "Nitro" + v) and the boost torque
  SpeedZoneEnter,  // a level's "TriggerEnter" volume: a fixed top speed and torque
  SpeedZoneExit,   // its "TriggerExit" volume
};

class DriveSetup {
 public:
  explicit DriveSetup(const engine::PrefStore& prefs) : prefs_(prefs) {}

  int car() const;  // the chosen car ("vehical")
  // Car v's values under the modifier; nullopt for a car without saved stats (outside 0..9),
  // except in a speed zone, whose values hold for any car (its steer angle then reads 0).
  std::optional<DriveValues> values(int v, DriveModifier modifier = DriveModifier::None) const;
  std::optional<DriveValues> values(DriveModifier modifier = DriveModifier::None) const { return values(car(), modifier); }

 private:
  const engine::PrefStore& prefs_;
};

}  // namespace game::model
