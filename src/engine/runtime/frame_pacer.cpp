#include "engine/runtime/frame_pacer.h"

#include <algorithm>

namespace engine {

namespace {
// A swap that waits for the display makes a frame last its whole refresh period, give or take
// a little; frames done before that were not held back by it. A heavy frame just under the
// period is taken for a waiting one, but it can then outrun the cap by a tenth at most.
constexpr double kHonouredShare = 0.9;
}  // namespace

void FramePacer::setFrameCap(int hz) { capHz_ = std::max(0, hz); }

void FramePacer::setDisplayHz(double hz) { displayPeriod_ = 1.0 / (hz > 0 ? hz : 60.0); }

bool FramePacer::vsyncHonoured() const {
  if (!vsync_) return false;
  const std::size_t n = std::min(samples_, kSamples);
  if (n < kSamples) return true;  // too soon to tell: trust the driver
  std::array<double, kSamples> sorted = busy_;
  std::nth_element(sorted.begin(), sorted.begin() + kSamples / 2, sorted.end());
  return sorted[kSamples / 2] >= kHonouredShare * displayPeriod_;
}

double FramePacer::presented(double began, double now) {
  busy_[samples_++ % kSamples] = std::max(0.0, now - began);
  return paced(now, !vsyncHonoured());
}

double FramePacer::paced(double now, bool capped) {
  if (!capped || capHz_ == 0) {
    deadline_ = now;
    return now;
  }
  const double period = 1.0 / capHz_;
  // A frame a little late starts the next one at once and the rate catches up; one more than a
  // whole period late (a load, a stall) starts counting afresh instead of racing to make up.
  deadline_ = deadline_ < 0 ? now + period : deadline_ + period;
  if (deadline_ < now - period) deadline_ = now;
  return std::max(deadline_, now);
}

}  // namespace engine
