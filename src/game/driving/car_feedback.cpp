#include "game/driving/car_feedback.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_pool.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dynamics.h"

namespace game {

namespace {

using engine::ParticlePool;
using engine::Rgba;
using engine::Vec3;

// Where an event starts to count and where it is as loud as it gets (m/s).
constexpr float kImpactFrom = 2.5f, kImpactFull = 15.0f;
constexpr float kLandingFrom = 3.0f, kLandingFull = 14.0f;
// A landing this hard (fall speed, m/s) dips the camera; full dip at kLandingFull.
constexpr float kHardLanding = 7.0f;
// Tyre slip (0..1) from which the squeal and smoke start.
constexpr float kSkidFrom = 0.15f;
constexpr float kSkidFade = 8.0f;  // per second: how fast the squeal follows the slip
// Slower than these (km/h) scraping throws no sparks and the ground no dust.
constexpr float kSparkSpeed = 25.0f;
constexpr float kDustSpeed = 15.0f;
// Particles per second at full strength.
constexpr float kSmokeRate = 40.0f;
constexpr float kSparkRate = 70.0f;
constexpr float kDustRate = 30.0f;
constexpr int kLandingDust = 10;
constexpr int kImpactSparks = 12;
// The rear wheels and the car's underside, in the car's frame.
constexpr float kRearAxle = -1.3f, kTrack = 0.8f, kUnderside = -0.55f;

// How each sort of particle looks and moves: name, colour, life, start and end size, gravity,
// drag, glow.
const ParticlePool::Kind kKinds[] = {
    {"smoke", Rgba{0.8f, 0.8f, 0.82f, 0.3f}, 0.9f, 0.4f, 2.4f, -0.6f, 1.6f, false},
    {"spark", Rgba{1.0f, 0.78f, 0.32f, 1.0f}, 0.35f, 0.22f, 0.06f, 9.8f, 0.4f, true},
    {"dust", Rgba{0.62f, 0.53f, 0.38f, 0.35f}, 0.8f, 0.5f, 2.0f, -0.2f, 2.2f, false},
};

const ParticlePool::Kind& kind(std::string_view name) {
  for (const ParticlePool::Kind& k : kKinds)
    if (k.name == name) return k;
  return kKinds[0];
}

float strength(float value, float from, float full) { return std::clamp((value - from) / (full - from), 0.0f, 1.0f); }

}  // namespace

ParticlePool* CarFeedback::pool() {
  if (!particles)
    if (auto* p = world().findComponent<ParticlePool>()) particles = p->handle<ParticlePool>();
  return particles.get();
}

platform::ChaseCamera* CarFeedback::chaseCamera() {
  if (!camera_)
    if (auto* c = world().findComponent<platform::ChaseCamera>()) camera_ = c->handle<platform::ChaseCamera>();
  return camera_.get();
}

void CarFeedback::play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
  if (engine::AudioSource* s = effects.get(); s != nullptr && clip) s->PlayOneShot(clip, volume);
}

int CarFeedback::due(float rate, float dt, float& carry) {
  carry += rate * dt;
  const int n = static_cast<int>(carry);
  carry -= static_cast<float>(n);
  return n;
}

void CarFeedback::puff(const char* name, Vec3 at, Vec3 velocity, float spread) {
  ParticlePool* p = pool();
  if (p == nullptr) return;
  const Vec3 jitter{random_.range(-spread, spread), random_.range(0.0f, spread), random_.range(-spread, spread)};
  p->emit(kind(name), at, velocity + jitter);
}

void CarFeedback::Update() {
  auto* car = gameObject().getComponent<platform::VehicleController>();
  if (car == nullptr) return;
  const float dt = world().time().deltaTime;
  const platform::DrivingEvents e = car->takeEvents();
  const engine::Transform& t = transform();
  const Vec3 velocity = car->velocity();
  const float kmh = engine::length(velocity) * 3.6f;

  // A landing that bottoms the car out is one event: its thump says it all.
  const bool landed = e.landingSpeed >= kLandingFrom;
  if (e.impactSpeed >= kImpactFrom && !landed) {
    const float s = strength(e.impactSpeed, kImpactFrom, kImpactFull);
    play(impactSound, 0.3f + 0.7f * s);
    if (e.scraping)
      for (int i = 0; i < 1 + static_cast<int>(s * kImpactSparks); ++i) puff("spark", e.scrapePoint, velocity * 0.4f, 4.0f);
  }
  if (landed) {
    const float s = strength(e.landingSpeed, kLandingFrom, kLandingFull);
    play(landingSound, 0.3f + 0.7f * s);
    for (int i = 0; i < 2 + static_cast<int>(s * kLandingDust); ++i)
      puff("dust", t.position() + t.up() * kUnderside, velocity * 0.2f, 2.5f);
    if (e.landingSpeed >= kHardLanding)
      if (platform::ChaseCamera* cam = chaseCamera()) cam->kick(0.4f + 0.6f * strength(e.landingSpeed, kHardLanding, kLandingFull));
  }

  updateSkid(e.skid, dt);
  if (e.skid >= kSkidFrom) {
    for (int i = due(kSmokeRate * e.skid, dt, smokeCarry_); i > 0; --i) {
      const float side = (i % 2 == 0) ? -kTrack : kTrack;
      puff("smoke", t.position() + t.forward() * kRearAxle + t.right() * side + t.up() * kUnderside, velocity * 0.1f,
           0.6f);
    }
  }
  if (e.scraping && kmh >= kSparkSpeed)
    for (int i = due(kSparkRate * std::min(1.0f, kmh / 120.0f), dt, sparkCarry_); i > 0; --i)
      puff("spark", e.scrapePoint, velocity * 0.5f, 3.0f);
  if (e.offRoad > 0.0f && kmh >= kDustSpeed)
    for (int i = due(kDustRate * e.offRoad * std::min(1.0f, kmh / 80.0f), dt, dustCarry_); i > 0; --i)
      puff("dust", t.position() + t.forward() * kRearAxle + t.up() * kUnderside, velocity * 0.15f, 1.2f);
}

void CarFeedback::updateSkid(float slip, float dt) {
  engine::AudioSource* s = skid.get();
  if (s == nullptr) return;
  const float wanted = slip >= kSkidFrom ? 0.25f + 0.75f * slip : 0.0f;
  skidVolume_ = engine::lerpf(skidVolume_, wanted, std::min(1.0f, kSkidFade * dt));
  if (skidVolume_ > 0.02f) {
    s->setVolume(skidVolume_);
    if (!s->isPlaying()) s->Play();
  } else if (s->isPlaying()) {
    s->Stop();
  }
}

void CarFeedback::OnTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag("checkpoint")) play(checkpointSound, 1.0f);
  if (other.compareTag("Finish") && !finished_) {
    finished_ = true;
    play(finishSound, 1.0f);
  }
}

}  // namespace game
