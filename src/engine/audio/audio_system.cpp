/*
 * Combines the world's pause flag with background_, calls setPaused only when the device's state
 * differs, then advances it, paused or not.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace engine {

void AudioSystem::endFrame(World& world) {
  AudioDevice* device = world.service<AudioDevice>();
  if (device == nullptr) return;
  const bool paused = world.audioPaused() || background_;
  if (device->paused() != paused) device->setPaused(paused);
  device->advance(world.time().unscaledDeltaTime);
}

}  // namespace engine
