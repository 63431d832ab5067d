#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace engine {

void AudioSystem::endFrame(World& world) {
  AudioDevice* device = world.service<AudioDevice>();
  if (device == nullptr) return;
  if (device->paused() != world.audioPaused()) device->setPaused(world.audioPaused());
  device->advance(world.time().unscaledDeltaTime);
}

}  // namespace engine
