#pragma once
// One call the null audio device received (or one voice that ran to its end), for tests to read.
#include <string>

#include "engine/audio/voice_params.h"

namespace engine {

struct AudioEvent {
  // "play", "stop", "ended", "volume", "pitch", "mute", "unmute", "stopAll", "pause", "resume",
  // "masterVolume", "groupVolume".
  std::string action;
  // Clip of the voice concerned; empty for device-wide actions and for ids that were not playing.
  std::string clip;
  // The voice's volume (or the master or group volume) after the call, as kept within 0..1.
  float volume = 0.0f;
  float pitch = 1.0f;
  bool loop = false;
  AudioGroup group = AudioGroup::Effects;
  VoiceId voice;
};

}  // namespace engine
