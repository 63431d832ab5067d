#include "scenes/cars/car_physics.h"

#include <algorithm>

#include "scenes/cars/car_mesh_builder.h"

namespace scenes {
namespace {

constexpr float kGravity = 9.81f;
// Centre of mass: this far below the hubs (low, so the car stays on its wheels), yet inside the box.
constexpr float kMassBelowHubs = 0.1f;
constexpr float kMassAboveFloor = 0.08f;
constexpr float kMassForward = 0.1f;

}  // namespace

CarRig carRig(const CarDesign& design, const CarTune& tune) {
  const ChassisBox& c = design.chassis;
  CarRig rig;
  rig.restingHeight = (c.bottom + c.top) * 0.5f;
  platform::VehicleDescription& d = rig.description;
  d.chassisHalfExtents = {c.halfWidth, (c.top - c.bottom) * 0.5f, c.halfLength};
  d.mass = c.mass;
  d.wheelRadius = design.wheels.radius;
  d.suspension = design.suspension;
  d.handling = design.handling;
  applyTune(d, tune);
  // Each spring carries a quarter of the weight (stiffness is per kilogram), so at rest the hubs
  // sit this much higher on the body than with the springs at their rest length.
  const float sag = kGravity / (4.0f * design.suspension.stiffness);
  const auto hubs = restingHubs(design.wheels);
  for (std::size_t i = 0; i < hubs.size(); ++i) {
    d.wheelPositions[i] = {hubs[i].x, hubs[i].y - rig.restingHeight - sag, hubs[i].z};
  }
  const float hubY = design.wheels.radius - rig.restingHeight;
  d.centreOfMass = {0, std::max(hubY - kMassBelowHubs, -d.chassisHalfExtents.y + kMassAboveFloor), kMassForward};
  return rig;
}

}  // namespace scenes
