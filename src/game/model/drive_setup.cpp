/*
 * Works out the top speed, steering angle and torque for a car from its saved stats, then lets the
 * modifier replace some of them. Preferences are read anew on each call, so a bought upgrade
 * counts from the next call on.
 */
#include "game/model/drive_setup.h"

#include <array>

#include "game/model/car_catalogue.h"
#include "game/model/driving_values.h"
#include "game/profile/profile_keys.h"

namespace game::model {

namespace keys = profile;

namespace {

// The speed zones' fixed values, whatever the car.
struct ZoneValues {
  DriveModifier zone;
  float maxSpeed;         // km/h
  float maxEngineTorque;  // N m
};
constexpr std::array<ZoneValues, 2> kZones{{
    {DriveModifier::SpeedZoneEnter, 600, 2500},
    {DriveModifier::SpeedZoneExit, 40, 3000},
}};

}  // namespace

int DriveSetup::car() const { return prefs_.getInt(keys::kVehical); }

std::optional<DriveValues> DriveSetup::values(int v, DriveModifier modifier) const {
  const CarEntry* entry = carEntry(v);
  DriveValues out;
  if (entry != nullptr) {
    out.maxSpeed = static_cast<float>(prefs_.getInt(keys::speed(v)));
    out.steerAngle = prefs_.getFloat(keys::steering(v));
    out.maxEngineTorque = static_cast<float>(prefs_.getInt(keys::accel(v)));
  }
  // Has to come before the null check: for v = 12 in the entry zone this gives 600 km/h, a steer
  // angle of 0 and 2500 N m instead of nullopt.
  for (const ZoneValues& z : kZones)
    if (z.zone == modifier) return DriveValues{z.maxSpeed, out.steerAngle, z.maxEngineTorque};
  if (entry == nullptr) return std::nullopt;
  if (modifier == DriveModifier::Nitro) {
    out.maxSpeed = nitroTopSpeed(v, out.maxSpeed, static_cast<float>(prefs_.getInt(keys::nitro(v))));
    out.maxEngineTorque = entry->boostTorque;
  }
  return out;
}

}  // namespace game::model
