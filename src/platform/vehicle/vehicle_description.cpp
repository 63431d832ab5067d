/*
 * Checks a car's description before a body is built from it: VehicleDynamics::create logs the
 * returned text and gives up if there is any. Vectors are tested first, then the scalar settings
 * run through one table of ranges. The first failure ends the check, so a description with several
 * faults reports them one at a time.
 */
#include "platform/vehicle/vehicle_description.h"

#include <cmath>

#include <fmt/format.h>

namespace platform {
namespace {

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One row of the range table; both ends are allowed values, and the name goes into the message.
struct Limit {
  const char* name;
  float value;
  float min;
  float max;
};

}  // namespace

std::string describeProblem(const VehicleDescription& d) {
  const engine::Vec3 h = d.chassisHalfExtents;
  // The finite test is needed beside the sign tests: NaN compares false with everything and
  // infinity is above zero, so both would pass those.
  if (!finite(h) || h.x <= 0 || h.y <= 0 || h.z <= 0) {
    return fmt::format("chassis half extents must be positive, got ({}, {}, {})", h.x, h.y, h.z);
  }
  if (!finite(d.centreOfMass)) return "centre of mass must be finite";
  for (int i = 0; i < kWheelCount; ++i) {
    if (!finite(d.wheelPositions[static_cast<std::size_t>(i)]))
      return fmt::format("wheel {} position must be finite", i);
  }
  const SuspensionSettings& s = d.suspension;
  const HandlingSettings& t = d.handling;
  // Built on each call because the travel's upper end is this car's own rest length: with 0.30, a
  // travel of 0.22 passes and 0.35 fails. Rest length must stay above travel, so a NaN there is
  // reported before it serves as a bound. The slide brake relief starts above zero because drive()
  // divides by it.
  const Limit limits[] = {
      {"mass", d.mass, 1.0f, 1e6f},
      {"wheel radius", d.wheelRadius, 0.01f, 10.0f},
      {"suspension rest length", s.restLength, 0.01f, 10.0f},
      {"suspension travel", s.maxTravel, 0.0f, s.restLength},
      {"suspension stiffness", s.stiffness, 0.1f, 1e4f},
      {"suspension compression damping", s.dampingCompression, 0.0f, 1e3f},
      {"suspension relaxation damping", s.dampingRelaxation, 0.0f, 1e3f},
      {"force per torque", t.forcePerTorque, 0.0f, 1e3f},
      {"power per torque", t.powerPerTorque, 0.0f, 1e6f},
      {"limiter band", t.limiterBand, 0.0f, 1.0f},
      {"grip", t.grip, 0.01f, 100.0f},
      {"handbrake grip", t.handbrakeGrip, 0.0f, 1.0f},
      {"brake deceleration", t.brakeDecel, 0.0f, 1e3f},
      {"handbrake deceleration", t.handbrakeDecel, 0.0f, 1e3f},
      {"coast deceleration", t.coastDecel, 0.0f, 1e3f},
      {"overspeed deceleration", t.overspeedDecel, 0.0f, 1e4f},
      {"reverse top speed", t.reverseMaxSpeedKmh, 0.0f, 1e4f},
      {"steer half speed", t.steerHalfSpeed, 0.1f, 1e4f},
      {"steer rate", t.steerRate, 0.1f, 1e3f},
      {"downforce", t.downforceAt100, 0.0f, 100.0f},
      {"maximum downforce", t.maxDownforce, 0.0f, 100.0f},
      {"anti-roll", t.antiRoll, 0.0f, 1e4f},
      {"roll influence", t.rollInfluence, 0.0f, 1.0f},
      {"maximum drift angle", t.maxDriftAngleDeg, 1.0f, 90.0f},
      {"drift damping", t.driftDamping, 0.0f, 1e3f},
      {"counter-steer share", t.counterSteerShare, 0.0f, 1.0f},
      {"counter-steer dead zone", t.counterSteerDeadZoneDeg, 0.0f, 90.0f},
      {"maximum counter-steer", t.maxCounterSteerDeg, 0.0f, 80.0f},
      {"slide recovery", t.slideRecovery, 0.0f, 1e3f},
      {"slide brake relief", t.slideBrakeReliefDeg, 0.1f, 90.0f},
      {"air leveling", t.airLeveling, 0.0f, 1e3f},
      {"air angular damping", t.airAngularDamping, 0.0f, 1e3f},
  };
  for (const Limit& l : limits) {
    if (!std::isfinite(l.value) || l.value < l.min || l.value > l.max) {
      return fmt::format("{} must be within {}..{}, got {}", l.name, l.min, l.max, l.value);
    }
  }
  return {};
}

}  // namespace platform
