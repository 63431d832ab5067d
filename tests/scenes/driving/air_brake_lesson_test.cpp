// Stunt level 5 is where the air brake is learnt: its first jump, taken at the speed a held gas
// gives on the long run-up, flies past the short landing deck, and pressing the air brake over
// the deck drops the car onto it.
#include <gtest/gtest.h>

#include <optional>

#include "support/level_session.h"

namespace {

using level_session::Map;

constexpr int kAirBrakeLevel = 4;  // stunt level 5
constexpr double kPressSeconds = 0.3;  // one short press, as a thumb gives it

// Where along the track the car first touched down after leaving the first kicker's lip.
std::optional<float> firstTouchdown(bool useAirBrake) {
  level_session::Session run(Map::Stunt, kAirBrakeLevel);
  const scenes::TrackPath* track = run.track();
  EXPECT_NE(track, nullptr);
  if (track == nullptr || track->jumps.empty()) return std::nullopt;
  const scenes::TrackJump jump = track->jumps.front();
  float progress = track->spawn;
  bool flying = false;
  double pressedAt = -1;
  std::optional<float> touchdown;
  run.drive(
      [&](engine::World&, double time) {
        level_session::Hands hands{true, false, false, false};
        platform::VehicleController* car = run.car();
        if (car == nullptr || touchdown) return hands;
        progress = track->project(car->transform().position(), progress - 10, progress + 60);
        const bool grounded = car->anyWheelGrounded();
        if (!grounded && progress > jump.lip) flying = true;
        if (flying && grounded) touchdown = progress;
        const bool overDeck = progress > jump.landing + 4 && progress < jump.landingEnd - 12;
        if (useAirBrake && flying && overDeck) {
          if (pressedAt < 0) pressedAt = time;
          hands.airBrake = time - pressedAt < kPressSeconds;
        }
        return hands;
      },
      40);
  return touchdown;
}

TEST(AirBrakeLessonTest, FullSpeedOvershootsTheDeckAndTheAirBrakeLandsOnIt) {
  level_session::Session probe(Map::Stunt, kAirBrakeLevel);
  ASSERT_NE(probe.track(), nullptr);
  ASSERT_FALSE(probe.track()->jumps.empty());
  const scenes::TrackJump jump = probe.track()->jumps.front();

  const std::optional<float> held = firstTouchdown(false);
  EXPECT_FALSE(held && *held >= jump.landing && *held <= jump.landingEnd)
      << "the held gas lands on the deck, at " << *held << " m";

  const std::optional<float> braked = firstTouchdown(true);
  ASSERT_TRUE(braked) << "never touched down";
  EXPECT_GE(*braked, jump.landing);
  EXPECT_LE(*braked, jump.landingEnd);
}

}  // namespace
