#pragma once
// A named, immutable block of PCM: int16 samples at 44100 Hz, mono or stereo (interleaved).
// Clips are shared by shared_ptr between the sound bank and every voice playing them, so a clip
// stays alive while anything still plays it.
//
// A deferred clip knows its length at once and gets its samples from another thread (a long
// synthesis need not hold up start-up): voices count time on it as on any clip, and the mixer
// holds one still, silent, until the samples are there. The samples are only made once something
// asks for them (the mixer of a real sound device), so a run without one never pays for them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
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
  // make runs on a thread of its own (here, if none can be had) from the first ready() or samples();
  // what it returns is cut or padded with silence to frames * channels samples.
  static std::shared_ptr<const AudioClip> deferred(std::string name, int channels, std::size_t frames,
                                                   std::function<std::vector<std::int16_t>()> make);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  float durationSeconds() const { return static_cast<float>(frames()) / kAudioSampleRate; }
  // False while a deferred clip's samples are still being made (and starts making them); never waits.
  bool ready() const;
  // Interleaved samples, frames() * channels() of them; waits for a deferred clip's.
  const std::vector<std::int16_t>& samples() const;
  // Sample of one channel; a mono clip answers the same for both channels.
  std::int16_t sample(std::size_t frame, int channel) const {
    return samples()[frame * static_cast<std::size_t>(channels_) +
                     static_cast<std::size_t>(channel < channels_ ? channel : 0)];
  }

 private:
  using Maker = std::function<std::vector<std::int16_t>()>;
  AudioClip(std::string name, int channels, std::size_t frames, Maker make);
  // Starts a deferred clip's maker once; the future it leaves is what ready() and samples() read.
  const std::shared_future<std::vector<std::int16_t>>& pending() const;

  std::string name_;
  int channels_;
  std::size_t frames_;
  std::vector<std::int16_t> samples_;
  Maker make_;  // set for a deferred clip
  mutable std::once_flag started_;
  mutable std::shared_future<std::vector<std::int16_t>> pending_;
};

}  // namespace engine
