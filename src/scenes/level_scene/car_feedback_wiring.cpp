/*
 * Equips a car with its sound sources and feedback component, and separately creates the particle
 * pool for the scene. The clips come from the shared SoundBank, and the feedback component holds
 * the sources by handle.
 */
#include "scenes/level_scene/car_feedback_wiring.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_pool.h"
#include "game/driving/car_feedback.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {

namespace {

// At most this many particles live at once: a handful of draws, even on a machine without a GPU.
constexpr int kParticles = 96;

// Puts each source on an object of its own under the car, in the Effects group, so it is grouped
// apart from the music.
engine::AudioSource& soundChild(engine::World& world, engine::SceneObject& car, const char* name) {
  auto& source = world.createObject(name, &car).addComponent<engine::AudioSource>();
  source.group = engine::AudioGroup::Effects;
  return source;
}

}  // namespace

void addCarFeedback(engine::World& world, engine::SceneObject& car) {
  const SoundBank& bank = SoundBank::shared();
  engine::AudioSource& effects = soundChild(world, car, "CarEffectsSound");
  engine::AudioSource& skid = soundChild(world, car, "SkidSound");
  // The skid source has its clip and loop fixed here, while the effects source gets neither: its
  // four event clips go to CarFeedback's fields instead.
  skid.clip = bank.clip("skid");
  skid.loop = true;
  auto& feedback = car.addComponent<game::CarFeedback>();
  feedback.effects = effects.handle<engine::AudioSource>();
  feedback.skid = skid.handle<engine::AudioSource>();
  feedback.impactSound = bank.clip("impact");
  feedback.landingSound = bank.clip("landing");
  feedback.checkpointSound = bank.clip("checkpoint");
  feedback.finishSound = bank.clip("finish");
}

engine::SceneObject& addCarEffects(engine::World& world) {
  engine::SceneObject& o = world.createObject("CarEffects");
  o.addComponent<engine::ParticlePool>().capacity = kParticles;
  return o;
}

}  // namespace scenes
