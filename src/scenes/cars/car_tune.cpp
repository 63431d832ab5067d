/*
 * Overwrites the mass and five handling values where the tune sets them. The description must
 * already hold the model's values, since they are the fallback.
 */
#include "scenes/cars/car_tune.h"

namespace scenes {

void applyTune(platform::VehicleDescription& description, const CarTune& tune) {
  platform::HandlingSettings& h = description.handling;
  description.mass = tune.mass.value_or(description.mass);
  h.grip = tune.grip.value_or(h.grip);
  h.coastDecel = tune.drag.value_or(h.coastDecel);
  h.forcePerTorque = tune.drivePull.value_or(h.forcePerTorque);
  h.powerPerTorque = tune.drivePower.value_or(h.powerPerTorque);
  h.steerRate = tune.steerRate.value_or(h.steerRate);
}

}  // namespace scenes
