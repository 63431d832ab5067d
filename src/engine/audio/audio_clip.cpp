/*
 * Builds clips whose samples are given up front or made later on another thread; an empty make_
 * marks the first kind. For a deferred clip, ready() and samples() both go through pending(),
 * which starts the maker and gives every caller the same shared future.
 */
#include "engine/audio/audio_clip.h"

#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {

namespace {

void checkChannels(const std::string& name, int channels) {
  if (channels != 1 && channels != 2)
    throw std::invalid_argument("audio clip '" + name + "': channels must be 1 or 2, got " + std::to_string(channels));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), frames_(0), samples_(std::move(samples)) {
  // Comes before the modulo below, which would divide by zero for 0 channels.
  checkChannels(name_, channels_);
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
    throw std::invalid_argument("audio clip '" + name_ + "': " + std::to_string(samples_.size()) +
                                " samples do not fill whole stereo frames");
  frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames, Maker make)
    : name_(std::move(name)), channels_(channels), frames_(frames), make_(std::move(make)) {
  checkChannels(name_, channels_);
  if (!make_) throw std::invalid_argument("audio clip '" + name_ + "': no samples to wait for");
}

std::shared_ptr<const AudioClip> AudioClip::deferred(std::string name, int channels, std::size_t frames,
                                                     std::function<std::vector<std::int16_t>()> make) {
  checkChannels(name, channels);
  const std::size_t count = frames * static_cast<std::size_t>(channels);
  // An empty make becomes silence here, so the constructor's check on make_ passes. With 100
  // stereo frames count is 200, whether the maker returns 150 samples or 250.
  Maker fitted = [make = std::move(make), count] {
    std::vector<std::int16_t> samples = make ? make() : std::vector<std::int16_t>{};
    samples.resize(count, 0);
    return samples;
  };
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), channels, frames, std::move(fitted)));
}

const std::shared_future<std::vector<std::int16_t>>& AudioClip::pending() const {
  // Callers on several threads may race to be first; call_once lets one start the maker while the
  // others wait for pending_ to be set.
  std::call_once(started_, [this] {
    try {
      // The async policy matters: a lazily deferred task would never report ready to wait_for. An
      // exception in the maker is kept in the future and thrown by samples().
      pending_ = std::async(std::launch::async, make_).share();
    } catch (const std::system_error&) {  // no thread to be had
      std::promise<std::vector<std::int16_t>> now;
      now.set_value(make_());
      pending_ = now.get_future().share();
    }
  });
  return pending_;
}

bool AudioClip::ready() const {
  return !make_ || pending().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<std::int16_t>& AudioClip::samples() const { return make_ ? pending().get() : samples_; }

std::shared_ptr<const AudioClip> AudioClip::make(std::string name, int channels,
                                                 std::vector<std::int16_t> samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, std::move(samples));
}

}  // namespace engine
