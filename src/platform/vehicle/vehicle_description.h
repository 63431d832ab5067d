#pragma once
// The build of a car for VehicleDynamics: body, wheels, suspension and the handling tune.
// Lengths in metres, masses in kilograms, positions in the car's frame (X right, Y up, Z forward,
// origin at the centre of the chassis box).
#include <array>
#include <string>

#include "engine/core/math.h"

namespace platform {

enum class Wheel { FL = 0, FR = 1, RL = 2, RR = 3 };
inline constexpr int kWheelCount = 4;

struct SuspensionSettings {
  float restLength = 0.30f;  // spring length at rest, above the wheel hub
  float maxTravel = 0.22f;   // how far the spring can compress from rest
  // Per kilogram of car, so one tune fits any mass: spring force per metre and damper force per
  // metre per second.
  float stiffness = 45.0f;
  float dampingCompression = 2.6f;
  float dampingRelaxation = 3.2f;
};

// The feel of the car. The game's engine torque (about 2500 to 28000) becomes a drive force that
// is traction-limited at low speed and power-limited at high speed, so 3500 accelerates like a
// lively road car and 28000 like a rocket without wheelspin explosions.
struct HandlingSettings {
  float forcePerTorque = 2.5f;    // newtons of drive force per unit of torque (low-speed pull)
  float powerPerTorque = 100.0f;  // watts per unit of torque: the pull fades as power / speed
  float limiterBand = 0.04f;      // the pull fades out over this fraction of the top speed below it
  float grip = 1.5f;              // tyre friction force per newton of wheel load
  float handbrakeGrip = 0.6f;     // rear grip factor at full handbrake (lets the tail slide)
  float brakeDecel = 14.0f;       // m/s^2 at full brake
  float handbrakeDecel = 6.0f;    // m/s^2 from the rear wheels at full handbrake
  float coastDecel = 1.2f;        // m/s^2 with neither pedal (engine braking and rolling)
  float overspeedDecel = 20.0f;   // m/s^2 that pulls a grounded car back down to its top speed
  float reverseMaxSpeedKmh = 50.0f;
  float steerHalfSpeed = 11.0f;    // m/s at which the steer angle is halved (it keeps falling above)
  float steerRate = 5.0f;          // full steer sweeps per second of the front wheels
  float downforceAt100 = 0.6f;     // extra load at 100 m/s, in car weights (grows with speed squared)
  float maxDownforce = 1.5f;       // in car weights
  float antiRoll = 30.0f;          // per kilogram: newtons per metre of left-right compression gap
  float rollInfluence = 0.05f;     // 0..1: how much tyre side force may roll the body
  float maxDriftAngleDeg = 25.0f;  // a slide may open this far before the car stops turning into it
  float driftDamping = 10.0f;      // per second: how firmly a wider slide is held back
  // Catching a slide. Steered towards where the car travels (opposite lock), the front wheels may
  // turn by this share of the slide angle beyond the speed-narrowed steer angle: at speed the
  // narrowed angle alone is about a degree, far too little against a slide. Slides under the dead
  // zone (ordinary cornering) get nothing, so quick lane changes stay as they were.
  float counterSteerShare = 1.0f;     // 0..1 of the slide angle
  float counterSteerDeadZoneDeg = 2.0f;
  float maxCounterSteerDeg = 30.0f;
  // While the driver holds opposite lock, the spin that widens the slide is damped at this rate
  // (per second), so a slide caught in time stops growing and the tyres pull the car straight.
  float slideRecovery = 4.0f;
  // Braked tyres have no grip left to bring a stepped-out tail back: in a slide the wheel brakes
  // ease off, fully at this slide angle (degrees), and the body is slowed along its travel
  // instead, as hard as the brakes would have, while the tyres pull it straight.
  float slideBrakeReliefDeg = 10.0f;
  // While no wheel touches the ground the body is steadied and eased back level, so jumps land
  // on the wheels: a damped spring on pitch and roll (per second squared) and a damper on spin.
  float airLeveling = 2.0f;
  float airAngularDamping = 1.5f;  // per second
};

struct VehicleDescription {
  engine::Vec3 chassisHalfExtents{0.9f, 0.45f, 2.1f};
  float mass = 1200.0f;
  engine::Vec3 centreOfMass{0.0f, -0.35f, 0.1f};  // low, so the car stays on its wheels
  // Wheel hubs with the suspension at rest, in the order FL, FR, RL, RR.
  std::array<engine::Vec3, kWheelCount> wheelPositions{
      {{-0.8f, -0.3f, 1.35f}, {0.8f, -0.3f, 1.35f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}}};
  float wheelRadius = 0.38f;
  SuspensionSettings suspension;
  HandlingSettings handling;
};

// Empty when the description is usable, otherwise what is wrong with it.
std::string describeProblem(const VehicleDescription& description);

}  // namespace platform
