#pragma once
// A car's own driving character, from its catalogue entry, laid over its model's physics build,
// so cars that share a model can still drive apart and each car's pull matches its price. A field
// left unset keeps the model's value.
#include <optional>

#include "platform/vehicle/vehicle_description.h"

namespace scenes {

struct CarTune {
  std::optional<float> mass;       // kg
  std::optional<float> grip;       // tyre friction force per newton of wheel load
  std::optional<float> drag;       // m/s^2 of slowing with neither pedal (engine braking and rolling)
  std::optional<float> drivePull;  // newtons of drive force per unit of engine torque (low-speed pull)
  std::optional<float> drivePower; // watts per unit of engine torque: the pull fades as power / speed
  std::optional<float> steerRate;  // full steer sweeps per second of the front wheels
};

void applyTune(platform::VehicleDescription& description, const CarTune& tune);

}  // namespace scenes
