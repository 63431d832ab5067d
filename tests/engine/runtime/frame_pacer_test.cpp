#include "engine/runtime/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Presents `frames` frames that each take `work` seconds, starting each when the pacer says;
// returns the time the last one is told to wait for.
double run(FramePacer& pacer, int frames, double work, double& now) {
  double next = now;
  for (int i = 0; i < frames; ++i) {
    const double began = next;
    now = began + work;
    next = pacer.presented(began, now);
  }
  return next;
}

TEST(FramePacer, HoldsFastFramesToTheCapWhenTheSwapDoesNotWait) {
  struct Case {
    const char* what;
    bool vsync;
    int capHz;
    double work;          // seconds a frame takes, swap included
    double expectedRate;  // frames per second the pacer lets through
  };
  const Case cases[] = {
      {"vsync off, 60 Hz cap", false, 60, 0.002, 60},
      {"vsync on but ignored (a virtual display)", true, 60, 0.002, 60},
      {"vsync off, 144 Hz cap", false, 144, 0.002, 144},
      {"vsync honoured: the swap paces", true, 60, kFrame, 60},
      {"frames slower than the cap run as they come", false, 60, 0.025, 40},
      {"heavy frames under an ignored vsync are still capped", true, 60, 0.014, 60},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    pacer.setVsync(c.vsync);
    pacer.setFrameCap(c.capHz);
    double now = 0;
    run(pacer, 30, c.work, now);  // settles the vsync estimate
    const double start = now;
    const double next = run(pacer, 120, c.work, now);
    EXPECT_NEAR(120 / (next - start), c.expectedRate, c.expectedRate * 0.02) << c.what;
  }
}

TEST(FramePacer, NoCapLetsFramesRunAtOnce) {
  FramePacer pacer;
  pacer.setVsync(false);
  pacer.setFrameCap(0);
  EXPECT_DOUBLE_EQ(pacer.presented(1.0, 1.001), 1.001);
  pacer.setFrameCap(-5);  // treated as no cap
  EXPECT_EQ(pacer.frameCapHz(), 0);
  EXPECT_DOUBLE_EQ(pacer.skipped(2.0), 2.0);
}

TEST(FramePacer, HonouredVsyncIsNotCappedAgain) {
  // A second wait on top of the display's would miss every other refresh.
  FramePacer pacer;
  pacer.setDisplayHz(60);
  double now = 0;
  run(pacer, 20, kFrame * 0.98, now);
  EXPECT_TRUE(pacer.vsyncHonoured());
  EXPECT_DOUBLE_EQ(pacer.presented(now, now + kFrame * 0.98), now + kFrame * 0.98);
}

TEST(FramePacer, AStallStartsCountingAfreshInsteadOfRacingToCatchUp) {
  FramePacer pacer;
  pacer.setVsync(false);
  double now = 0;
  run(pacer, 10, 0.001, now);
  // A level load holds one frame for half a second.
  const double began = now;
  now = began + 0.5;
  const double next = pacer.presented(began, now);
  EXPECT_DOUBLE_EQ(next, now);
  const double after = pacer.presented(next, next + 0.001);
  EXPECT_NEAR(after - next, kFrame, 1e-9);
}

TEST(FramePacer, SkippedFramesKeepTheCapButTeachNothingAboutVsync) {
  FramePacer pacer;
  pacer.setDisplayHz(60);
  double now = 0;
  run(pacer, 20, kFrame, now);  // the display paces the drawn frames
  for (int i = 0; i < 60; ++i) now = pacer.skipped(now + 0.0001);  // an idle menu draws nothing
  EXPECT_TRUE(pacer.vsyncHonoured());
  const double start = 10.0;
  double t = pacer.skipped(start);  // long after the last frame: starts at once
  for (int i = 0; i < 60; ++i) t = pacer.skipped(t + 0.0001);
  EXPECT_NEAR(t - start, 60 * kFrame, 1e-6);
}

}  // namespace
}  // namespace engine
