#pragma once
// When the windowed loop should start its next frame. A swap that waits for the display (vsync
// honoured) paces the loop by itself; without vsync, or with a driver or a virtual display that
// ignores it, the loop would spin as fast as it can draw, so the pacer holds it to the frame cap.
// Plain arithmetic on times in seconds: the loop measures and sleeps, tests feed it numbers.
#include <array>
#include <cstddef>

namespace engine {

class FramePacer {
 public:
  void setVsync(bool on) { vsync_ = on; }
  void setFrameCap(int hz);  // 0 = no cap; negative values count as 0
  void setDisplayHz(double hz);  // the display's refresh rate; 0 or less: unknown, taken as 60
  bool vsync() const { return vsync_; }
  int frameCapHz() const { return capHz_; }
  double displayPeriod() const { return displayPeriod_; }

  // A frame that presented began at `began` and finished its swap at `now`: the time its next
  // frame should begin (`now` when there is nothing to wait for).
  double presented(double began, double now);
  // A frame that drew nothing (an unchanged menu, a minimised window): it says nothing about
  // vsync, and the cap alone sets the next start.
  double skipped(double now) { return paced(now, true); }

  // Whether the swap has been seen waiting for the display over the last frames.
  bool vsyncHonoured() const;

 private:
  double paced(double now, bool capped);

  static constexpr std::size_t kSamples = 15;  // the median of half a second at 30 fps
  bool vsync_ = true;
  int capHz_ = 60;
  double displayPeriod_ = 1.0 / 60;
  double deadline_ = -1;  // the start planned for the next frame; negative before the first
  std::array<double, kSamples> busy_{};  // seconds from a frame's start to the end of its swap
  std::size_t samples_ = 0;
};

}  // namespace engine
