/*
 * Turns measured frame times into a reduction that scale() subtracts from the preset's scale.
 */
#include "engine/render/render_scale_governor.h"

#include <algorithm>

namespace engine {

namespace {
// Over budget by a tenth: a frame is being missed. Under 70%: room for a finer picture.
constexpr double kSlow = 1.1;
constexpr double kFast = 0.7;
constexpr float kMostReduction = 1.0f - RenderScaleGovernor::kFloor;
}  // namespace

void RenderScaleGovernor::setEnabled(bool on) {
  enabled_ = on;
  if (!on) reduction_ = 0;
  count_ = 0;
}

void RenderScaleGovernor::frameTook(double seconds) {
  if (!enabled_ || budget_ <= 0) return;
  times_[count_++] = seconds;
  if (count_ < kGroup) return;
  count_ = 0;
  // This reorders times_, which does no harm: the group is complete and the next one overwrites
  // it.
  std::nth_element(times_.begin(), times_.begin() + kGroup / 2, times_.end());
  const double median = times_[kGroup / 2];
  // At a 16.7 ms budget, a median above 18.3 ms lowers the scale and one below 11.7 ms raises it;
  // between them it holds.
  if (median > budget_ * kSlow) reduction_ = std::min(reduction_ + kStep, kMostReduction);
  else if (median < budget_ * kFast) reduction_ = std::max(reduction_ - kStep, 0.0f);
}

float RenderScaleGovernor::scale(float presetScale) const {
  const float floor = std::min(presetScale, kFloor);
  return std::max(floor, presetScale - reduction_);
}

}  // namespace engine
