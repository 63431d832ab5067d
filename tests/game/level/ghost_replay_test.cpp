// The ghost in a level: a finished run is recorded from the release of the controls and replayed
// as the see-through car in the next run of the level; the settings switch hides it.
#include <gtest/gtest.h>

#include "game/level/ghost_replay.h"
#include "game/level/ghost_store.h"
#include "support/level_fixture.h"

namespace {

using level_test::LevelGame;
using level_test::LevelSetup;
namespace keys = game::profile;

constexpr double kRelease = 6.05;  // the controls are released 6 s after the level starts

std::shared_ptr<LevelSetup> withGhost() {
  auto s = std::make_shared<LevelSetup>();
  s->ghost = true;
  return s;
}

game::GhostReplay& replayOf(LevelGame& g) {
  return *g.h.world().find("GhostReplay")->getComponent<game::GhostReplay>();
}
engine::SceneObject* ghostCar(LevelGame& g) { return g.h.world().findIncludingInactive("GhostCar"); }

// The car crosses the finish with the level's timer at `seconds`; the finish sequence (0.5 s) stops it.
void finish(LevelGame& g, float seconds) {
  g.gpc().timer = seconds;
  ASSERT_TRUE(g.h.enter("Finish"));
  g.h.waitGame(0.6);
}

// Opens racing level 3, drives the car under gas for `drive` seconds and finishes at `seconds`.
void finishedRun(LevelGame& g, float seconds, double drive = 2.0) {
  g.open("LevelsScene", 2);
  g.h.waitGame(kRelease);
  g.h.hold("Gas");
  g.h.waitGame(drive);
  finish(g, seconds);
}

float savedFinish(LevelGame& g) {
  const auto saved = game::GhostStore::of(g.h.world()).load(keys::LevelFamily::Racing, 2, 0);
  return saved ? saved->finishSeconds : -1;
}

TEST(GhostReplay, TheBestRunIsReplayedFromTheReleaseOfTheControlsAsRecorded) {
  LevelGame g(withGhost());
  finishedRun(g, 40);
  const engine::PoseTrack recorded = replayOf(g).recorder().track();
  EXPECT_GE(recorded.samples().size(), 20u) << "10 samples a second";
  EXPECT_FALSE(ghostCar(g)->activeSelf()) << "no ghost on the first run";
  EXPECT_NEAR(savedFinish(g), 40.5, 0.05) << "the level's finish time";

  // The next run: the ghost waits for the release, then follows the recorded poses.
  g.open("LevelsScene", 2);
  EXPECT_FALSE(ghostCar(g)->activeSelf());
  g.h.waitGame(kRelease);
  engine::SceneObject* ghost = ghostCar(g);
  ASSERT_TRUE(ghost->activeSelf());
  EXPECT_EQ(ghost->getComponent<engine::Collider>(), nullptr);
  for (int step = 0; step < 3; ++step) {
    g.h.waitGame(0.37);
    const engine::Pose expected = recorded.at(replayOf(g).playTime());
    EXPECT_NEAR(engine::length(ghost->transform().position() - expected.position), 0, 1e-3) << step;
  }
  // A slower finish keeps the saved ghost; a faster one replaces it.
  finish(g, 55);
  EXPECT_NEAR(savedFinish(g), 40.5, 0.05) << "a slower run keeps the saved ghost";
  finishedRun(g, 31, 1.0);
  EXPECT_NEAR(savedFinish(g), 31.5, 0.05) << "a faster one replaces it";
}

TEST(GhostReplay, TheSettingsSwitchHidesTheGhost) {
  LevelGame g(withGhost());
  finishedRun(g, 40);
  g.h.prefs().setInt(keys::kGhostShown, 0);
  g.open("LevelsScene", 2);
  g.h.waitGame(kRelease + 1);
  EXPECT_FALSE(ghostCar(g)->activeSelf());
  EXPECT_FALSE(replayOf(g).playing());
  g.h.prefs().setInt(keys::kGhostShown, 1);
  g.open("LevelsScene", 2);
  g.h.waitGame(kRelease + 1);
  EXPECT_TRUE(ghostCar(g)->activeSelf());
}

// The best time and the ghost are saved together at the finish: a run left before "Claim" still
// leaves them in agreement, a slower one changes neither, and the claim pays as it always did.
TEST(GhostReplay, TheFinishSavesTheBestTimeWithItsGhostBeforeAnyClaim) {
  LevelGame g(withGhost());
  g.h.prefs().setInt(keys::kEarn, 0);
  const std::string timeKey = keys::bestTime(keys::LevelFamily::Racing, 2);
  const auto agree = [&](float seconds, const char* when) {
    EXPECT_NEAR(savedFinish(g), seconds, 0.05) << when;
    EXPECT_FLOAT_EQ(g.h.prefs().getFloat(timeKey), savedFinish(g)) << when;
  };
  finishedRun(g, 40);
  agree(40.5f, "a finish, then the level left before the claim");
  finishedRun(g, 55);
  agree(40.5f, "a slower run changes neither");
  finishedRun(g, 31, 1.0);
  g.h.waitGame(2.05);
  ASSERT_TRUE(g.h.active("completePanel"));
  g.claimAndComplete();
  agree(31.5f, "a faster one replaces both, and the claim leaves them be");
  EXPECT_EQ(g.pref(keys::kEarn), 1575) << "the claim pays level three's three stars";
  EXPECT_EQ(g.pref(keys::kTotalStars), 3) << "only the claimed run's stars";
}

}  // namespace
