// Free drive's road is road: the car holds the top speed it reaches on racing level 1 there, and
// only the field beside it slows it down.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/level_session.h"

namespace {

using level_session::Map;
using level_session::Session;

// The top speed of vehicle 0 with the gas held down racing level 1's opening straights.
float racingTopKmh() {
  Session s(Map::Racing, 0);
  s.untilControl();
  float top = 0;
  s.harness().hold("Gas");
  const double end = s.world().time().time + 14;
  while (s.world().time().time < end) {
    s.harness().frames(1);
    top = std::max(top, s.car()->currentSpeed());
  }
  return top;
}

// The speed left after two seconds with the gas held, set off along free drive's first straight
// at `kmh`, on the road or on the field `aside` metres to its right.
float freeDriveSpeedAfter(float kmh, float aside) {
  Session s(Map::FreeDrive, 0);
  s.untilControl();
  const scenes::TrackPath* track = s.track();
  EXPECT_NE(track, nullptr);
  const scenes::TrackSample at = track->at(5);
  s.throwCar(at.position + at.right * aside + at.up * 0.6f, engine::Quat::lookRotation(at.forward, at.up),
             at.forward * (kmh / 3.6f));
  s.harness().hold("Gas");
  s.harness().waitGame(2.0);
  return s.car()->currentSpeed();
}

TEST(FreeDriveSpeed, TheRoadHoldsRacingTopSpeedAndOnlyTheFieldSlows) {
  const float top = racingTopKmh();
  ASSERT_GT(top, 150.0f);
  EXPECT_GT(freeDriveSpeedAfter(top, 0), 0.97f * top) << "on the road";
  EXPECT_LT(freeDriveSpeedAfter(top, 40), 0.8f * top) << "on the field";
}

}  // namespace
