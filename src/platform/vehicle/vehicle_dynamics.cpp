#include "platform/vehicle/vehicle_dynamics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/native_handle.h"
#include "platform/vehicle/detail/wheel_raycaster.h"
#include "platform/vehicle/drive_model.h"

namespace platform {

using engine::Vec3;

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kMaxSteerAngleDeg = 80.0f;
// A spring may push with this many car weights before it gives; landings need far more than one.
constexpr float kMaxSuspensionLoad = 6.0f;
// Below this speed an idle car is held by its brakes, so it does not creep down slopes.
constexpr float kHoldSpeed = 0.3f;
constexpr float kHoldDecel = 10.0f;
constexpr float kChassisFriction = 0.1f;  // a body scraping the road slides rather than digs in
// Against a barrier a car may rise this fast (m/s) at most, and its spin is damped at this rate
// (per second), so a hard hit neither launches nor rolls it.
constexpr float kMaxScrapeLift = 1.0f;
constexpr float kScrapeSpinDamping = 6.0f;
constexpr float kScrapeMemory = 0.25f;  // seconds
// Slower than this (m/s) a car is not drifting, whatever its slip angle.
constexpr float kMinDriftSpeed = 3.0f;
// What counts as an event for sounds and effects: a jump is this long in the air at least
// (seconds), the tyres slide once the slide at the rear axle opens past the first angle, fully at
// the second (ordinary cornering stays below it).
constexpr float kMinAirTime = 0.2f;
constexpr float kSkidFromDeg = 6.0f;
constexpr float kFullSkidDeg = 20.0f;
constexpr float kMinSkidSpeed = 5.0f;  // m/s
constexpr float kKnockNormalY = 0.7f;  // contacts steeper than this (normal's upward part) are knocks
// Our frame: X right, Y up, Z forward; with the axle along -X Bullet drives and steers the way
// the car faces.
constexpr int kRightAxis = 0, kUpAxis = 1, kForwardAxis = 2;
const btVector3 kWheelDirection(0, -1, 0);
const btVector3 kWheelAxle(-1, 0, 0);

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// The chassis box with its lower nose and tail edges cut away like skid plates, so a car that
// meets a ramp face or lands nose first slides up it instead of digging in.
std::vector<Vec3> chassisHull(Vec3 h) {
  const float cut = std::min(0.7f, 0.35f * h.z);
  std::vector<Vec3> points;
  for (const float x : {-h.x, h.x}) {
    for (const float z : {-1.0f, 1.0f}) {
      points.push_back({x, h.y, z * h.z});
      points.push_back({x, 0.0f, z * h.z});
      points.push_back({x, -h.y, z * (h.z - cut)});
    }
  }
  return points;
}

bool isFront(int wheel) { return wheel < 2; }

}  // namespace

struct VehicleDynamics::Rig {
  Rig(const engine::PhysicsBody& chassis, btRigidBody& body) : raycaster(chassis), vehicle(tuning, &body, &raycaster) {}

  detail::WheelRaycaster raycaster;
  btRaycastVehicle::btVehicleTuning tuning;
  btRaycastVehicle vehicle;

  btWheelInfo& wheel(int i) { return vehicle.getWheelInfo(i); }

  // Wheel rays only (no forces): ground flags and spring lengths for a car that is placed or held.
  void probe(const engine::PhysicsWorld& world) {
    raycaster.setWorld(&world);
    raycaster.beginCasts();
    for (int i = 0; i < vehicle.getNumWheels(); ++i) vehicle.rayCast(wheel(i));
    raycaster.setWorld(nullptr);
  }
};

std::unique_ptr<VehicleDynamics> VehicleDynamics::create(engine::PhysicsWorld& world, const VehicleDescription& d,
                                                         const engine::PhysicsPose& spawn, std::uint64_t userId) {
  if (const std::string problem = describeProblem(d); !problem.empty()) {
    engine::log::error("vehicle: cannot create the car: " + problem);
    return nullptr;
  }
  engine::BodySettings body;
  body.shape = engine::ConvexHullShape{chassisHull(d.chassisHalfExtents)};
  body.mass = d.mass;
  body.pose = spawn;
  body.centreOfMass = d.centreOfMass;
  body.userId = userId;
  body.friction = kChassisFriction;
  auto chassis = world.createBody(body);
  if (!chassis) return nullptr;
  // No swept collision: Bullet's predictive contacts kick a car sliding up a ramp. The world's
  // substeps keep a fast car from passing through the road instead.
  chassis->setSleepingAllowed(false);

  std::unique_ptr<VehicleDynamics> car(new VehicleDynamics(d, std::move(chassis)));
  car->hook_ = world.addStepHook([self = car.get()](engine::PhysicsWorld& w, float dt) { self->fixedStep(w, dt); });
  car->rig_->probe(world);
  return car;
}

VehicleDynamics::VehicleDynamics(const VehicleDescription& d, std::unique_ptr<engine::PhysicsBody> chassis)
    : description_(d), chassis_(std::move(chassis)) {
  rig_ = std::make_unique<Rig>(*chassis_, *engine::nativeRigidBody(*chassis_));
  btRaycastVehicle& vehicle = rig_->vehicle;
  vehicle.setCoordinateSystem(kRightAxis, kUpAxis, kForwardAxis);

  const SuspensionSettings& s = d.suspension;
  btRaycastVehicle::btVehicleTuning& tuning = rig_->tuning;
  tuning.m_suspensionStiffness = s.stiffness;
  tuning.m_suspensionCompression = s.dampingCompression;
  tuning.m_suspensionDamping = s.dampingRelaxation;
  tuning.m_maxSuspensionTravelCm = s.maxTravel * 100.0f;
  tuning.m_frictionSlip = d.handling.grip;
  tuning.m_maxSuspensionForce = kMaxSuspensionLoad * d.mass * 9.81f;
  for (int i = 0; i < kWheelCount; ++i) {
    // Bullet hangs each wheel below its spring's top, given relative to the centre of mass.
    const Vec3 top = d.wheelPositions[static_cast<std::size_t>(i)] + Vec3{0, s.restLength, 0} - d.centreOfMass;
    btWheelInfo& wheel =
        vehicle.addWheel(toBt(top), kWheelDirection, kWheelAxle, s.restLength, d.wheelRadius, tuning, isFront(i));
    wheel.m_rollInfluence = d.handling.rollInfluence;
  }
}

VehicleDynamics::~VehicleDynamics() = default;

void VehicleDynamics::setMaxSpeedKmh(float kmh) {
  if (!std::isfinite(kmh) || kmh < 0.0f) {
    engine::log::error(fmt::format("vehicle: maximum speed must be 0 or more km/h, got {}", kmh));
    return;
  }
  maxSpeedKmh_ = kmh;
}

void VehicleDynamics::setSteerAngleDeg(float degrees) {
  if (!std::isfinite(degrees) || degrees < 0.0f || degrees > kMaxSteerAngleDeg) {
    engine::log::error(
        fmt::format("vehicle: steer angle must be within 0..{} degrees, got {}", kMaxSteerAngleDeg, degrees));
    return;
  }
  steerAngleDeg_ = degrees;
}

void VehicleDynamics::setMaxEngineTorque(float torque) {
  if (!std::isfinite(torque) || torque < 0.0f) {
    engine::log::error(fmt::format("vehicle: maximum engine torque must be 0 or more, got {}", torque));
    return;
  }
  maxEngineTorque_ = torque;
}

void VehicleDynamics::setInput(float gas, float brake, float steer, float handbrake) {
  input_.gas = std::clamp(finiteOr(gas, 0.0f), 0.0f, 1.0f);
  input_.brake = std::clamp(finiteOr(brake, 0.0f), 0.0f, 1.0f);
  input_.steer = std::clamp(finiteOr(steer, 0.0f), -1.0f, 1.0f);
  input_.handbrake = std::clamp(finiteOr(handbrake, 0.0f), 0.0f, 1.0f);
}

float VehicleDynamics::currentSpeedKmh() const {
  const Vec3 forward = chassis_->rotation() * Vec3::forward();
  return engine::dot(chassis_->linearVelocity(), forward) * kKmhPerMs;
}

void VehicleDynamics::setCurrentSpeedKmh(float kmh) {
  if (!std::isfinite(kmh)) {
    engine::log::error("vehicle: current speed must be a finite number");
    return;
  }
  chassis_->setLinearVelocity(chassis_->rotation() * Vec3::forward() * (kmh / kKmhPerMs));
  velocityAfterStep_ = chassis_->linearVelocity();  // a set speed is no push from a barrier
  if (kmh == 0.0f) {
    chassis_->setAngularVelocityDeg({});
    for (int i = 0; i < kWheelCount; ++i) rig_->wheel(i).m_deltaRotation = 0;
  }
}

bool VehicleDynamics::wheelGrounded(Wheel wheel) const {
  return rig_->wheel(static_cast<int>(wheel)).m_raycastInfo.m_isInContact;
}

engine::SurfaceMaterial VehicleDynamics::wheelSurface(Wheel wheel) const {
  const int i = static_cast<int>(wheel);
  return rig_->wheel(i).m_raycastInfo.m_isInContact ? rig_->raycaster.surface(i) : engine::SurfaceMaterial{};
}

int VehicleDynamics::groundedWheelCount() const {
  int count = 0;
  for (int i = 0; i < kWheelCount; ++i) count += rig_->wheel(i).m_raycastInfo.m_isInContact ? 1 : 0;
  return count;
}

engine::PhysicsPose VehicleDynamics::wheelPose(Wheel wheel) const {
  const int i = static_cast<int>(wheel);
  // Bullet's wheel-transform update also clears the wheel's ground contact; drawing a wheel must
  // not make the car think it is flying until its next ray cast.
  btWheelInfo& info = rig_->vehicle.getWheelInfo(i);
  const bool inContact = info.m_raycastInfo.m_isInContact;
  rig_->vehicle.updateWheelTransform(i, false);
  info.m_raycastInfo.m_isInContact = inContact;
  const btTransform& t = rig_->vehicle.getWheelTransformWS(i);
  const btQuaternion q = t.getRotation();
  return {fromBt(t.getOrigin()), {q.x(), q.y(), q.z(), q.w()}};
}

void VehicleDynamics::fixedStep(engine::PhysicsWorld& world, float dt) {
  if (!chassis_->enabled()) return;
  if (chassis_->isKinematic()) {
    rig_->probe(world);
    return;
  }
  const float forwardSpeed = currentSpeedKmh() / kKmhPerMs;
  drive(forwardSpeed, dt);
  applyAids(forwardSpeed, engine::length(world.gravity()), dt);
  applySurfaceDrag(world, dt);
  rig_->raycaster.setWorld(&world);
  rig_->raycaster.beginCasts();
  rig_->vehicle.updateVehicle(dt);
  rig_->raycaster.setWorld(nullptr);
  noteEvents(forwardSpeed, forwardSpeed > kMinDriftSpeed ? slideDeg(forwardSpeed) : 0.0f, dt);
  velocityAfterStep_ = chassis_->linearVelocity();
}

DrivingEvents VehicleDynamics::takeEvents() {
  DrivingEvents out = events_;
  events_.impactSpeed = 0;
  events_.landingSpeed = 0;
  events_.skid = 0;
  return out;
}

void VehicleDynamics::noteEvents(float forwardSpeed, float slide, float dt) {
  const int grounded = groundedWheelCount();
  const float vy = chassis_->linearVelocity().y;
  if (grounded == 0) {
    airTime_ += dt;
    airFall_ = -vy;
  } else {
    if (airTime_ >= kMinAirTime) events_.landingSpeed = std::max(events_.landingSpeed, std::max(0.0f, airFall_));
    airTime_ = 0;
  }
  float onDrag = 0;
  for (int i = 0; i < kWheelCount; ++i)
    if (rig_->wheel(i).m_raycastInfo.m_isInContact && rig_->raycaster.surface(i).rollingDrag > 0.0f)
      onDrag += 1.0f / kWheelCount;
  events_.offRoad = onDrag;
  if (grounded > 0 && std::fabs(forwardSpeed) > kMinSkidSpeed) {
    const float sliding = std::clamp((std::fabs(slide) - kSkidFromDeg) / (kFullSkidDeg - kSkidFromDeg), 0.0f, 1.0f);
    events_.skid = std::max(events_.skid, sliding);
  }
  events_.scraping = scraping_;
}

float VehicleDynamics::slideDeg(float forwardSpeed) const {
  // Measured at the rear axle: there a car that turns on its tyres moves along its nose, so only
  // a tail that steps out counts, not the body's own sweep through a tight bend.
  const engine::Quat rotation = chassis_->rotation();
  const auto& wheels = description_.wheelPositions;
  const float rearZ = 0.5f * (wheels[static_cast<std::size_t>(Wheel::RL)].z + wheels[static_cast<std::size_t>(Wheel::RR)].z);
  const Vec3 arm = rotation * (Vec3{0, 0, rearZ} - description_.centreOfMass);
  const Vec3 velocity =
      chassis_->linearVelocity() + engine::cross(chassis_->angularVelocityDeg() * engine::kDegToRad, arm);
  const float lateral = engine::dot(velocity, rotation * Vec3::right());
  return std::atan2(lateral, std::fabs(forwardSpeed)) * engine::kRadToDeg;
}

void VehicleDynamics::drive(float forwardSpeed, float dt) {
  const HandlingSettings& h = description_.handling;
  const VehicleInput in = enabled_ && canControl_ ? input_ : VehicleInput{};

  const float slide = forwardSpeed > kMinDriftSpeed ? slideDeg(forwardSpeed) : 0.0f;
  const float target =
      in.steer * steerAngleDeg_ * steerShare(std::fabs(forwardSpeed), h) + counterSteerDeg(in.steer, slide, h);
  steerDeg_ = engine::moveTowards(steerDeg_, target, std::max(steerAngleDeg_, 1.0f) * h.steerRate * dt);
  for (int i = 0; i < kWheelCount; ++i) {
    rig_->vehicle.setSteeringValue(isFront(i) ? steerDeg_ * engine::kDegToRad : 0.0f, i);
  }

  const PedalCommand pedals = readPedals(in.gas, in.brake, forwardSpeed);
  const bool engineOn = engineRunning_ && enabled_;
  const float pedal = pedals.forward - pedals.reverse;
  const float reverseTop = std::min(maxSpeedKmh_, h.reverseMaxSpeedKmh) / kKmhPerMs;
  const float limit = pedal < 0.0f ? reverseTop : maxSpeedKmh_ / kKmhPerMs;
  const float along = std::max(0.0f, pedal < 0.0f ? -forwardSpeed : forwardSpeed);
  const float force = engineOn ? driveForce(maxEngineTorque_, along, limit, h) * pedal : 0.0f;

  // Idle or engine off: engine braking; nearly stopped: held still.
  const bool coasting = !engineOn || pedal == 0.0f;
  float decel = pedals.brake * h.brakeDecel;
  if (coasting) decel += std::fabs(forwardSpeed) < kHoldSpeed ? kHoldDecel : h.coastDecel;

  // Drive goes to the wheels by load, each capped by its grip: the car pulls as hard as the
  // tyres allow, never spins them up.
  std::array<float, kWheelCount> load{};
  float totalLoad = 0;
  for (int i = 0; i < kWheelCount; ++i) {
    const btWheelInfo& w = rig_->wheel(i);
    load[static_cast<std::size_t>(i)] =
        w.m_raycastInfo.m_isInContact ? std::min(w.m_wheelsSuspensionForce, w.m_maxSuspensionForce) : 0.0f;
    totalLoad += load[static_cast<std::size_t>(i)];
  }
  const float mass = description_.mass;
  const float slideBeyond = std::max(0.0f, std::fabs(slide) - h.counterSteerDeadZoneDeg);
  const float wheelBrake = 1.0f - std::min(1.0f, slideBeyond / h.slideBrakeReliefDeg);
  if (wheelBrake < 1.0f && totalLoad > 0.0f) {
    const Vec3 velocity = chassis_->linearVelocity();
    const float speed = engine::length(velocity);
    if (speed > 1e-3f) chassis_->addForce(velocity * (-pedals.brake * h.brakeDecel * mass * (1.0f - wheelBrake) / speed));
  }
  for (int i = 0; i < kWheelCount; ++i) {
    btWheelInfo& w = rig_->wheel(i);
    const float wheelLoad = load[static_cast<std::size_t>(i)];
    const bool handbraked = !isFront(i) && in.handbrake > 0.0f;
    const float ground = w.m_raycastInfo.m_isInContact ? rig_->raycaster.surface(i).grip : 1.0f;
    w.m_frictionSlip = h.grip * ground * (handbraked ? engine::lerpf(1.0f, h.handbrakeGrip, in.handbrake) : 1.0f);
    const float share = totalLoad > 0.0f ? wheelLoad / totalLoad : 0.0f;
    const float cap = w.m_frictionSlip * wheelLoad;
    rig_->vehicle.applyEngineForce(handbraked ? 0.0f : std::clamp(force * share, -cap, cap), i);
    float brakeForce = (decel - pedals.brake * h.brakeDecel * (1.0f - wheelBrake)) * mass * 0.25f;
    if (handbraked) brakeForce += in.handbrake * h.handbrakeDecel * mass * 0.5f;
    rig_->vehicle.setBrake(brakeForce * dt, i);  // Bullet takes the brake as an impulse per step
  }
}

void VehicleDynamics::applyAids(float forwardSpeed, float gravity, float dt) {
  const HandlingSettings& h = description_.handling;
  const int grounded = groundedWheelCount();
  const engine::Quat rotation = chassis_->rotation();
  const Vec3 up = rotation * Vec3::up();
  const Vec3 forward = rotation * Vec3::forward();
  const float weight = description_.mass * gravity;

  if (grounded >= 2) {
    const float r = forwardSpeed / 100.0f;
    chassis_->addForce(up * -std::min(h.downforceAt100 * weight * r * r, h.maxDownforce * weight));
  }

  // Anti-roll bars: a spring more compressed than its partner lifts its side and presses the other.
  const btTransform& body = rig_->vehicle.getRigidBody()->getCenterOfMassTransform();
  const float rest = description_.suspension.restLength;
  for (const int left : {0, 2}) {
    const btWheelInfo& l = rig_->wheel(left);
    const btWheelInfo& r = rig_->wheel(left + 1);
    const float cl = l.m_raycastInfo.m_isInContact ? rest - l.m_raycastInfo.m_suspensionLength : 0.0f;
    const float cr = r.m_raycastInfo.m_isInContact ? rest - r.m_raycastInfo.m_suspensionLength : 0.0f;
    const float f = h.antiRoll * description_.mass * (cl - cr);
    if (l.m_raycastInfo.m_isInContact)
      chassis_->addForceAtPosition(up * f, fromBt(body * l.m_chassisConnectionPointCS));
    if (r.m_raycastInfo.m_isInContact)
      chassis_->addForceAtPosition(up * -f, fromBt(body * r.m_chassisConnectionPointCS));
  }

  if (grounded == 0) {
    // The tilt axis times the sine of the tilt: pitch and roll only, heading is left alone.
    const Vec3 tilt = engine::cross(up, Vec3::up());
    const Vec3 spin = chassis_->angularVelocityDeg() * engine::kDegToRad + tilt * (h.airLeveling * dt);
    chassis_->setAngularVelocityDeg(spin * (engine::kRadToDeg / (1.0f + h.airAngularDamping * dt)));
    return;
  }

  // Drift limiter: a slide may open up to the drift angle; beyond it, the yaw that would widen it
  // is damped, so a handbrake turn swings the tail out without spinning the car round.
  const Vec3 velocity = chassis_->linearVelocity();
  const float lateral = engine::dot(velocity, rotation * Vec3::right());
  if (forwardSpeed > kMinDriftSpeed &&
      std::atan2(std::fabs(lateral), forwardSpeed) > h.maxDriftAngleDeg * engine::kDegToRad) {
    const Vec3 spin = chassis_->angularVelocityDeg();
    const float yaw = engine::dot(spin, up);
    // Turning right swings the velocity to the car's left, and the other way round.
    if (yaw * lateral < 0.0f) chassis_->setAngularVelocityDeg(spin - up * (yaw * std::min(1.0f, h.driftDamping * dt)));
  }
  // Opposite lock held: the spin that widens the slide dies down, the tyres do the rest.
  const VehicleInput in = enabled_ && canControl_ ? input_ : VehicleInput{};
  const float slide = slideDeg(forwardSpeed);
  if (forwardSpeed > kMinDriftSpeed && in.steer * slide > 0.0f && std::fabs(slide) > h.counterSteerDeadZoneDeg) {
    const Vec3 spin = chassis_->angularVelocityDeg();
    const float yaw = engine::dot(spin, up);
    if (yaw * slide < 0.0f)
      chassis_->setAngularVelocityDeg(spin - up * (yaw * std::min(1.0f, h.slideRecovery * std::fabs(in.steer) * dt)));
  }

  // Top speed holds on the ground: anything above it is braked away, firmly but not instantly.
  const float top = maxSpeedKmh_ / kKmhPerMs;
  const float reverseTop = std::min(maxSpeedKmh_, h.reverseMaxSpeedKmh) / kKmhPerMs;
  float excess = 0;
  if (forwardSpeed > top) excess = forwardSpeed - top;
  if (forwardSpeed < -reverseTop) excess = forwardSpeed + reverseTop;
  if (excess != 0.0f) {
    const float cut = std::copysign(std::min(std::fabs(excess), h.overspeedDecel * dt), excess);
    chassis_->setLinearVelocity(chassis_->linearVelocity() - forward * cut);
  }
}

void VehicleDynamics::applySurfaceDrag(const engine::PhysicsWorld& world, float dt) {
  // Rolling drag by the share of wheels on each surface: a share of the speed per second.
  float drag = 0;
  for (int i = 0; i < kWheelCount; ++i)
    if (rig_->wheel(i).m_raycastInfo.m_isInContact) drag += rig_->raycaster.surface(i).rollingDrag / kWheelCount;

  // What the last step's contacts did to the body: a barrier's push shows as the change of
  // velocity along its face's normal (gravity and the car's own forces act across it).
  Vec3 velocity = chassis_->linearVelocity();
  const Vec3 change = velocity - velocityAfterStep_;
  float friction = 0, push = 0;
  // A knock is a contact from the front, back or side; one from below is the body bottoming out
  // on a landing, which the landing itself tells.
  const std::vector<engine::BodyContact> contacts = world.contacts(*chassis_);
  if (std::any_of(contacts.begin(), contacts.end(), [](const engine::BodyContact& c) { return std::fabs(c.normal.y) < kKnockNormalY; }))
    events_.impactSpeed = std::max(events_.impactSpeed, engine::length(change - world.gravity() * dt));
  for (const engine::BodyContact& c : contacts) {
    if (c.surface.slideFriction <= 0.0f) continue;
    if (friction <= 0.0f) events_.scrapePoint = c.point;
    Vec3 across{c.normal.x, 0, c.normal.z};
    if (engine::length(across) < 1e-3f) continue;
    across = engine::normalize(across);
    // It takes what still drives into it and gives nothing back.
    const float into = engine::dot(velocity, across);
    if (into < 0.0f) velocity = velocity - across * into;
    events_.impactSpeed = std::max(events_.impactSpeed, -into);
    friction = std::max(friction, c.surface.slideFriction);
    push = std::max(push, std::max(0.0f, engine::dot(change, across)) + std::max(0.0f, -into));
  }
  scraping_ = friction > 0.0f;
  if (scraping_) {
    // Dry friction: the speed along the barrier drops by the friction times the push, so a glancing
    // hit scrubs a little, a bend ridden along it a lot (the push adds up round the bend), a head-on
    // hit everything.
    const float along = std::hypot(velocity.x, velocity.z);
    if (along > 1e-3f) {
      const float keep = std::max(0.0f, 1.0f - friction * push / along);
      velocity.x *= keep;
      velocity.z *= keep;
    }
    scrapeMemory_ = kScrapeMemory;
  }
  // A hard hit can kick the body up its slanted nose within one step, and the contact may be
  // gone by the next: for a moment after any barrier contact the car may not rise faster than
  // it did before it, nor spin up.
  if (scrapeMemory_ > 0.0f) {
    scrapeMemory_ -= dt;
    velocity.y = std::min(velocity.y, std::max(riseBefore_, 0.0f) + kMaxScrapeLift);
    chassis_->setAngularVelocityDeg(chassis_->angularVelocityDeg() * (1.0f / (1.0f + kScrapeSpinDamping * dt)));
  } else {
    riseBefore_ = velocity.y;
  }
  if (drag <= 0.0f && scrapeMemory_ <= 0.0f) return;
  chassis_->setLinearVelocity(velocity * std::max(0.0f, 1.0f - drag * dt));
}

}  // namespace platform
