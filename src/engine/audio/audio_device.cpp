#include "engine/audio/audio_device.h"

#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace engine {

VoiceId AudioDevice::playOnce(const std::shared_ptr<const AudioClip>& clip, float volume, AudioGroup group) {
  VoiceParams params;
  params.volume = volume;
  params.group = group;
  return play(clip, params);
}

std::unique_ptr<AudioDevice> createAudioDevice(bool headless) {
  if (!headless) {
    // The card opens while the first frame is made; sounds played meanwhile wait for it.
    if (auto device = MixerAudioDevice::openInBackground()) return device;
    log::info("audio: playing silently on the null device");
  }
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
