// Recording a pose track at its interval and reading it back between samples.
#include <gtest/gtest.h>

#include "engine/core/pose_track.h"

namespace {

using engine::Pose;
using engine::PoseRecorder;
using engine::Quat;
using engine::Vec3;

// A pose on the x axis with its yaw in degrees, so one or two numbers identify a sample.
Pose at(float x, float yaw = 0) { return {Vec3{x, 0, 0}, Quat::euler(0, yaw, 0)}; }

TEST(PoseTrack, SamplesFallDueAtTheIntervalEvenAcrossLongFrames) {
  PoseRecorder r(0.1f);
  r.start(at(0));
  r.advance(0.05f, at(1));
  EXPECT_EQ(r.track().samples().size(), 1u);
  r.advance(0.06f, at(2));  // 0.11 s: the second sample
  ASSERT_EQ(r.track().samples().size(), 2u);
  EXPECT_FLOAT_EQ(r.track().samples()[1].position.x, 2);
  r.advance(0.3f, at(5));  // one stalled frame spans three intervals
  // 0.41 s have passed, so samples are due at 0, 0.1, 0.2, 0.3 and 0.4 s.
  EXPECT_EQ(r.track().samples().size(), 5u);
  r.stop();
  r.advance(1.0f, at(9));
  EXPECT_EQ(r.track().samples().size(), 5u) << "a stopped recorder adds nothing";
}

TEST(PoseTrack, ReadsInterpolateBetweenSamplesAndHoldAtTheEnds) {
  engine::PoseTrack t(0.1f);
  t.add(at(0, 0));
  t.add(at(10, 90));
  t.add(at(20, 90));
  // Three samples span two intervals: 2 * 0.1 s.
  EXPECT_FLOAT_EQ(t.duration(), 0.2f);
  EXPECT_NEAR(t.at(0.05f).position.x, 5, 1e-4);
  // Halfway between the first two samples, so the yaw is halfway from 0 to 90.
  EXPECT_NEAR(t.at(0.05f).rotation.eulerAngles().y, 45, 0.05);
  EXPECT_NEAR(t.at(0.15f).position.x, 15, 1e-4);
  EXPECT_FLOAT_EQ(t.at(-1).position.x, 0);
  EXPECT_FLOAT_EQ(t.at(5).position.x, 20);
  EXPECT_FLOAT_EQ(engine::PoseTrack{}.at(1).position.x, 0) << "an empty track reads the origin";
}

TEST(PoseTrack, APutBackHoldsThePoseFromItsNearestSampleAndKeepsTheClock) {
  PoseRecorder r(0.1f);
  r.start(at(0));
  for (int i = 1; i <= 8; ++i) r.advance(0.1f, at(static_cast<float>(i) * 10));  // 0, 10, ... 80
  r.advance(0.1f, at(-500));                                                     // fell off the map
  r.putBack(at(31, 90));  // put back beside the sample at 30
  // The ten samples are 0 to 80 and the fall at -500. The one nearest to 31 is index 3, at 30, so
  // indices 3 to 9 all take the new pose, while 0 to 2 keep theirs.
  const auto& s = r.track().samples();
  ASSERT_EQ(s.size(), 10u) << "no time is taken out";
  EXPECT_FLOAT_EQ(s[2].position.x, 20);
  for (std::size_t i = 3; i < s.size(); ++i) {
    EXPECT_FLOAT_EQ(s[i].position.x, 31) << i;
  }
  r.advance(0.1f, at(41, 90));
  EXPECT_FLOAT_EQ(r.track().samples().back().position.x, 41) << "recording goes on from there";

  PoseRecorder back(0.1f);
  back.start(at(0));
  back.advance(0.1f, at(10));
  // The nearest sample is the start itself, so the later sample at 10 is overwritten with 0.
  back.putBack(at(0));
  EXPECT_FLOAT_EQ(back.track().samples()[0].position.x, 0) << "the start stays";
  EXPECT_FLOAT_EQ(back.track().samples()[1].position.x, 0);
}

}  // namespace
