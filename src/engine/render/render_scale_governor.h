#pragma once
// Adapts the 3D pass's resolution to the frame time a machine really achieves: a frame that
// keeps missing its budget (the frame cap's period) draws the scene at a lower scale, down to a
// floor; one that is done well within it climbs back towards the preset's own scale. It decides
// from the median of the last frames, once per group of frames, in steps of 0.05, so a single
// slow frame (a load, a hitch) changes nothing and the scene buffers are not remade every frame.
#include <array>
#include <cstddef>

namespace engine {

class RenderScaleGovernor {
 public:
  static constexpr float kFloor = 0.5f;  // below this the scene blurs more than it gains
  static constexpr float kStep = 0.05f;

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // The frame's budget in seconds (0 or less: no budget, nothing adapts).
  void setBudget(double seconds) { budget_ = seconds; }
  // A presented frame took this long from its start to the end of its swap.
  void frameTook(double seconds);
  // The scale the scene is drawn at, given the preset's own: never above it, never below the
  // floor (or the preset's scale, when that is lower still).
  float scale(float presetScale) const;

 private:
  static constexpr std::size_t kGroup = 30;  // half a second at 60 fps
  bool enabled_ = true;
  double budget_ = 1.0 / 60;
  float reduction_ = 0;  // how far below the preset's scale, in scale units
  std::array<double, kGroup> times_{};
  std::size_t count_ = 0;
};

}  // namespace engine
