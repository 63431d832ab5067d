#pragma once
// Tiny clips with known contents for the audio tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_test {

// A mono clip of `seconds` holding one constant value (easy to recognise in a mix).
inline std::shared_ptr<const engine::AudioClip> constantClip(std::string name, float seconds,
                                                             std::int16_t value = 10000) {
  const auto frames = static_cast<std::size_t>(seconds * engine::kAudioSampleRate);
  return engine::AudioClip::make(std::move(name), 1, std::vector<std::int16_t>(frames, value));
}

// A mono ramp 0, 1, 2, ... so the sample read tells the position in the clip.
inline std::shared_ptr<const engine::AudioClip> rampClip(std::string name, std::size_t frames) {
  std::vector<std::int16_t> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = static_cast<std::int16_t>(i);
  return engine::AudioClip::make(std::move(name), 1, std::move(samples));
}

}  // namespace audio_test
