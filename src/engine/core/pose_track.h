#pragma once
// A recorded pose track: an object's position and rotation sampled at a fixed interval from the
// moment recording starts. Reading it between samples interpolates (position linearly, rotation
// by slerp); before the first sample it reads the first, after the last the last.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Pose {
  Vec3 position;
  Quat rotation;
};

class PoseTrack {
 public:
  explicit PoseTrack(float interval = 0.1f) : interval_(interval > 0 ? interval : 0.1f) {}

  float interval() const { return interval_; }
  const std::vector<Pose>& samples() const { return samples_; }
  bool empty() const { return samples_.empty(); }
  // Seconds from the first sample to the last.
  float duration() const;

  void add(const Pose& pose) { samples_.push_back(pose); }
  // Every sample from index first on becomes pose.
  void fillFrom(std::size_t first, const Pose& pose);
  void clear() { samples_.clear(); }

  // The pose at t seconds after the first sample; an empty track reads the identity at the origin.
  Pose at(float t) const;

 private:
  float interval_;
  std::vector<Pose> samples_;
};

// Samples an object's pose into a track at the track's interval as time is fed to it.
class PoseRecorder {
 public:
  explicit PoseRecorder(float interval = 0.1f) : track_(interval) {}

  // Starts a new track with the pose at time 0.
  void start(const Pose& pose);
  // dt seconds have passed and the object now stands at pose: adds the samples that fell due.
  void advance(float dt, const Pose& pose);
  // The object was put back somewhere (a teleport) and now stands at pose: the track is rewound
  // to its first sample nearest that spot and holds pose from there up to now, so it shows no
  // jump and keeps its clock.
  void putBack(const Pose& pose);
  bool recording() const { return recording_; }
  void stop() { recording_ = false; }
  const PoseTrack& track() const { return track_; }

 private:
  PoseTrack track_;
  float sinceLast_ = 0;
  bool recording_ = false;
};

}  // namespace engine
