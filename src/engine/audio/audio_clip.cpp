#include "engine/audio/audio_clip.h"

#include <stdexcept>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("audio clip '" + name_ + "': channels must be 1 or 2, got " +
                                std::to_string(channels_));
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
    throw std::invalid_argument("audio clip '" + name_ + "': " + std::to_string(samples_.size()) +
                                " samples do not fill whole stereo frames");
}

std::shared_ptr<const AudioClip> AudioClip::make(std::string name, int channels,
                                                 std::vector<std::int16_t> samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, std::move(samples));
}

}  // namespace engine
