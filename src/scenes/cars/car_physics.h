#pragma once
// The physics build of a car model: its chassis box, wheels and mass for the vehicle controller,
// placed so the car at rest stands where its design says.
#include "platform/vehicle/vehicle_description.h"
#include "scenes/cars/car_design.h"
#include "scenes/cars/car_tune.h"

namespace scenes {

struct CarRig {
  platform::VehicleDescription description{};
  // The car's origin is the centre of the chassis box; at rest it stands this high above the road.
  float restingHeight = 0;
};

// The model's build with a car's own tune laid over it.
CarRig carRig(const CarDesign& design, const CarTune& tune = {});

}  // namespace scenes
