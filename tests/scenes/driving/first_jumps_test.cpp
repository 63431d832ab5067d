// The first jump of a teaching stunt level, taken at the speed a held gas gives on its run-up:
// on levels 1 and 2 (the ramp, the gap) that speed is the right one and the car lands on the
// deck; level 5 is where the air brake is learnt, so there the car flies past the short deck
// unless the air brake, pressed over it, drops the car onto it.
#include <gtest/gtest.h>

#include <optional>

#include "support/level_session.h"

namespace {

using level_session::Map;

constexpr double kPressSeconds = 0.3;  // one short press, as a thumb gives it

struct Case {
  int level;  // 1..15, as the level buttons show it
  bool airBrake;
  bool landsOnDeck;
};

// Where along the track the car first touched down after leaving the first kicker's lip, and
// where that jump's deck lies.
struct Touchdown {
  std::optional<float> at;
  scenes::TrackJump jump;
};

Touchdown firstTouchdown(const Case& c) {
  level_session::Session run(Map::Stunt, c.level - 1);
  const scenes::TrackPath* track = run.track();
  EXPECT_NE(track, nullptr);
  if (track == nullptr || track->jumps.empty()) return {};
  Touchdown out{std::nullopt, track->jumps.front()};
  const scenes::TrackJump& jump = out.jump;
  float progress = track->spawn;
  bool flying = false;
  double pressedAt = -1;
  run.drive(
      [&](engine::World&, double time) {
        level_session::Hands hands{true, false, false, false};
        platform::VehicleController* car = run.car();
        if (car == nullptr || out.at) return hands;
        progress = track->project(car->transform().position(), progress - 10, progress + 60);
        const bool grounded = car->anyWheelGrounded();
        if (!grounded && progress > jump.lip) flying = true;
        if (flying && grounded) out.at = progress;
        const bool overDeck = progress > jump.landing + 4 && progress < jump.landingEnd - 12;
        if (c.airBrake && flying && overDeck) {
          if (pressedAt < 0) pressedAt = time;
          hands.airBrake = time - pressedAt < kPressSeconds;
        }
        return hands;
      },
      40);
  return out;
}

class FirstJumpTest : public testing::TestWithParam<Case> {};

TEST_P(FirstJumpTest, HeldGasLandsWhereTheLevelTeachesIt) {
  const Case c = GetParam();
  const Touchdown t = firstTouchdown(c);
  const bool onDeck = t.at && *t.at >= t.jump.landing && *t.at <= t.jump.landingEnd;
  EXPECT_EQ(onDeck, c.landsOnDeck) << "touched down at " << t.at.value_or(-1) << " m; the deck runs "
                                   << t.jump.landing << ".." << t.jump.landingEnd << " m";
}

INSTANTIATE_TEST_SUITE_P(TeachingLevels, FirstJumpTest,
                         testing::Values(Case{1, false, true}, Case{2, false, true}, Case{5, false, false},
                                         Case{5, true, true}),
                         [](const testing::TestParamInfo<Case>& i) {
                           return "stunt_" + std::to_string(i.param.level) +
                                  (i.param.airBrake ? "_air_brake" : "_gas_only");
                         });

}  // namespace
