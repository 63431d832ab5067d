#pragma once
// Feedback on what happens to the player's car, on the car: a sound as loud as the event was
// hard, particles where it happened, and a short camera dip on a hard landing (the chase
// camera's landingKick switch turns that off).
//
//   knock (a solid contact)        "impact" by impact speed; sparks where it scraped a barrier
//   landing after a jump           "landing" by fall speed; dust at the wheels; the camera dip
//   tyres sliding                  the looped "skid" by slip; tyre smoke from the rear wheels
//   scraping along a barrier       sparks at the contact
//   wheels on grass or sand        dust (no sound: the engine note says enough)
//   a checkpoint / the finish      "checkpoint" / "finish" chimes
//
// Nothing fires while the car drives quietly down a straight. Particles come from the scene's
// ParticlePool, found by type when not given; without one only the sounds play.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticlePool;
class SceneObject;
}  // namespace engine
namespace platform {
class ChaseCamera;
class VehicleController;
}  // namespace platform

namespace game {

class CarFeedback : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> effects;  // plays the one-shots
  engine::Handle<engine::AudioSource> skid;     // plays the squeal, looped
  std::shared_ptr<const engine::AudioClip> impactSound, landingSound, checkpointSound, finishSound;
  engine::Handle<engine::ParticlePool> particles;

 protected:
  void Update() override;
  void OnTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::ParticlePool* pool();
  platform::ChaseCamera* chaseCamera();
  void play(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
  void updateSkid(float slip, float dt);
  // Emits rate * dt particles on average (the fraction carries over in `carry`).
  int due(float rate, float dt, float& carry);
  void puff(const char* kind, engine::Vec3 at, engine::Vec3 velocity, float spread);

  engine::Handle<platform::ChaseCamera> camera_;
  engine::Random random_{26};  // its own, so the game's random numbers stay untouched
  float skidVolume_ = 0;
  float smokeCarry_ = 0, sparkCarry_ = 0, dustCarry_ = 0;
  bool finished_ = false;
};

}  // namespace game
