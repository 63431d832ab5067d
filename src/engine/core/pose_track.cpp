/*
 * Builds a pose track and reads it back. The recorder stores one pose when it starts, then turns
 * elapsed time into further samples at the track's interval, carrying any remainder to the next
 * call. The reader divides a time by that interval to find two neighbouring samples and blends
 * them, so a sample's index is its only timestamp.
 */
#include "engine/core/pose_track.h"

#include <algorithm>
#include <cmath>

namespace engine {

float PoseTrack::duration() const {
  return samples_.size() < 2 ? 0.0f : static_cast<float>(samples_.size() - 1) * interval_;
}

void PoseTrack::fillFrom(std::size_t first, const Pose& pose) {
  for (std::size_t i = first; i < samples_.size(); ++i) samples_[i] = pose;
}

Pose PoseTrack::at(float t) const {
  if (samples_.empty()) return Pose{};
  // Written as a negation so that NaN also reads the first sample.
  if (!(t > 0)) return samples_.front();
  const float step = t / interval_;
  const auto last = samples_.size() - 1;
  if (step >= static_cast<float>(last)) return samples_.back();
  // Here step is below last, so i + 1 exists. With interval 0.1, t = 0.25 gives step 2.5: samples
  // 2 and 3, blended half and half.
  const auto i = static_cast<std::size_t>(std::floor(step));
  const float f = step - static_cast<float>(i);
  const Pose& a = samples_[i];
  const Pose& b = samples_[i + 1];
  return Pose{lerp(a.position, b.position, f), slerp(a.rotation, b.rotation, f)};
}

void PoseRecorder::start(const Pose& pose) {
  track_.clear();
  track_.add(pose);
  sinceLast_ = 0;
  recording_ = true;
}

void PoseRecorder::advance(float dt, const Pose& pose) {
  if (!recording_ || !(dt > 0)) return;
  sinceLast_ += dt;
  // A long frame adds every sample it spans, so the track's clock stays the game's clock.
  while (sinceLast_ >= track_.interval()) {
    sinceLast_ -= track_.interval();
    track_.add(pose);
  }
}

void PoseRecorder::putBack(const Pose& pose) {
  if (!recording_) return;
  const std::vector<Pose>& samples = track_.samples();
  std::size_t nearest = 0;
  float best = distance(samples.front().position, pose.position);
  for (std::size_t i = 1; i < samples.size(); ++i)
    if (const float d = distance(samples[i].position, pose.position); d < best) {
      // Strictly closer wins, so a tie keeps the earliest sample.
      best = d;
      nearest = i;
    }
  // Sample 0 is where recording started; it stays, so the track begins where the object did.
  track_.fillFrom(std::max<std::size_t>(nearest, 1), pose);
}

}  // namespace engine
