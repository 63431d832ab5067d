// Pause holds the world from the press: the car, its speed and the clock stand still under the
// pause card and its panel, the driving buttons move nothing, and Resume goes on from the same
// state. Losing the window's focus takes the same path.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "support/level_session.h"

namespace {

using level_session::Map;
using level_session::Session;

struct Snapshot {
  engine::Vec3 position;
  float speed = 0;
  float timer = 0;
};

Snapshot snapshot(Session& s) {
  return {s.car()->transform().position(), s.car()->currentSpeed(), game::GamePlayController::instance->timer};
}

void expectSame(const Snapshot& a, const Snapshot& b, const char* when) {
  EXPECT_NEAR(engine::length(a.position - b.position), 0.0f, 1e-4f) << when;
  EXPECT_FLOAT_EQ(a.speed, b.speed) << when;
  EXPECT_FLOAT_EQ(a.timer, b.timer) << when;
}

// Racing level 1 with the car at speed on the road.
void driveUpToSpeed(Session& s) {
  s.untilControl();
  s.drive([](engine::World&, double) { return level_session::Hands{true}; }, s.world().time().time + 6);
  s.harness().hold("Gas");
  s.harness().frames(30);
  ASSERT_GT(s.car()->currentSpeed(), 80.0f);
}

// A way of pausing the level: the button, or the window losing focus.
struct PauseWay {
  const char* name;
  void (*pause)(Session&);
};

const PauseWay kPauseWays[] = {
    {"pause button", [](Session& s) { ASSERT_TRUE(s.harness().press("Paus")); }},
    {"focus lost", [](Session& s) {
       s.harness().runtime().setFocused(false);
       s.harness().frames(1);
     }},
};

TEST(LevelPause, CarSpeedAndClockStandStillFromThePressToTheResume) {
  for (const PauseWay& way : kPauseWays) {
    SCOPED_TRACE(way.name);
    Session s(Map::Racing, 0);
    driveUpToSpeed(s);
    way.pause(s);
    const Snapshot atPress = snapshot(s);
    EXPECT_EQ(s.harness().active("LoadingPanel"), true);

    // The driving buttons do nothing under the card.
    s.harness().hold("Left");
    s.harness().hold("NOS");
    s.harness().waitReal(2.9);
    expectSame(atPress, snapshot(s), "2.9 s into the card");
    EXPECT_EQ(s.harness().active("pausPanel"), false);
    s.harness().release("Left");
    s.harness().release("NOS");

    s.harness().waitReal(0.2);
    EXPECT_EQ(s.harness().active("pausPanel"), true);
    s.harness().waitReal(5);
    expectSame(atPress, snapshot(s), "on the pause panel");

    s.harness().runtime().setFocused(true);
    ASSERT_TRUE(s.harness().press("Resume"));
    expectSame(atPress, snapshot(s), "at the resume");
    s.harness().frames(2);
    EXPECT_NEAR(s.car()->currentSpeed(), atPress.speed, 3.0f) << "drives on at the same speed";
    EXPECT_GT(engine::length(s.car()->transform().position() - atPress.position), 0.5f);
  }
}

TEST(LevelPause, NoFinishOrFailHappensUnderTheCard) {
  // Heading for the finish line at speed, and flying off a stunt road into the void.
  for (const bool toFinish : {true, false}) {
    SCOPED_TRACE(toFinish ? "at the finish" : "falling off");
    Session s(Map::Stunt, 0);
    s.untilControl();
    const scenes::TrackPath* track = s.track();
    ASSERT_NE(track, nullptr);
    const scenes::TrackSample at = track->at(track->finish - 8);
    const engine::Vec3 start = toFinish ? at.position + at.up * 0.6f : at.position + at.up * 30.0f + at.right * 60.0f;
    s.throwCar(start, engine::Quat::lookRotation(at.forward, at.up), at.forward * 40.0f);
    ASSERT_TRUE(s.harness().press("Paus"));
    s.harness().waitReal(2.9);
    const game::GamePlayController& level = *game::GamePlayController::instance;
    EXPECT_FALSE(level.isWin);
    EXPECT_FALSE(s.failing());
    s.harness().waitReal(0.3);
    ASSERT_TRUE(s.harness().press("Resume"));
    const double end = s.world().time().time + 8;
    while (s.world().time().time < end && !level.isWin && !s.failing()) s.harness().frames(1);
    EXPECT_EQ(level.isWin, toFinish) << "the run ends as it would have after the resume";
    EXPECT_EQ(s.failing(), !toFinish);
  }
}

TEST(LevelPause, APauseDuringTheCardOrAfterTheFinishDoesNothing) {
  Session s(Map::Racing, 0);
  s.untilControl();
  ASSERT_TRUE(s.harness().press("Paus"));
  s.harness().waitReal(1);
  s.harness().runtime().setFocused(false);
  s.harness().frames(1);
  s.harness().press("Paus");
  EXPECT_EQ(s.harness().invokes(), std::vector<std::string>{"PauseDelay"}) << "one card, one panel";
  s.harness().runtime().setFocused(true);
  s.harness().waitReal(2.5);
  ASSERT_TRUE(s.harness().press("Resume"));

  s.harness().setTriggerSubjectTag(platform::kPlayerTag);
  ASSERT_TRUE(s.harness().enter("Finish"));
  s.harness().waitGame(0.6);
  s.harness().runtime().setFocused(false);
  s.harness().frames(2);
  EXPECT_EQ(s.harness().timeScale(), 1) << "the finish sequence runs on";
  EXPECT_FALSE(s.harness().world().findComponent<game::GamePlayController>()->isInvoking("PauseDelay"));
}

}  // namespace
