#pragma once
// A named, immutable block of PCM: int16 samples at 44100 Hz, mono or stereo (interleaved).
// Clips are shared by shared_ptr between the sound bank and every voice playing them, so a clip
// stays alive while anything still plays it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

class AudioClip {
 public:
  // Throws std::invalid_argument when channels is not 1 or 2 or the samples do not fill whole frames.
  AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);

  static std::shared_ptr<const AudioClip> make(std::string name, int channels,
                                               std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  float durationSeconds() const { return static_cast<float>(frames()) / kAudioSampleRate; }
  // Interleaved samples, frames() * channels() of them.
  const std::vector<std::int16_t>& samples() const { return samples_; }
  // Sample of one channel; a mono clip answers the same for both channels.
  std::int16_t sample(std::size_t frame, int channel) const {
    return samples_[frame * static_cast<std::size_t>(channels_) +
                    static_cast<std::size_t>(channel < channels_ ? channel : 0)];
  }

 private:
  std::string name_;
  int channels_;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
