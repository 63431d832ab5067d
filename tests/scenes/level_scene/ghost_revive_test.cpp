// The ghost across a revive, in the real racing level 1 driven by the autopilot: the saved ghost
// plays on smoothly while the player falls and is put back, and the revived run's own recording
// has no jump: it waits at the checkpoint for the time the revive cost, so it lasts as long as
// the level's timer says and is kept only if that time beats the saved one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/level/ghost_replay.h"
#include "game/level/ghost_store.h"
#include "game/level/playercontroller.h"
#include "scenes/autoplay.h"
#include "support/level_session.h"

namespace {

using level_session::Map;

class GhostReviveTest : public testing::Test {
 protected:
  void SetUp() override { scenes::enableAutoplay(true); }
  void TearDown() override { scenes::enableAutoplay(false); }
};

game::GhostReplay& replayOf(engine::World& w) { return *w.find("GhostReplay")->getComponent<game::GhostReplay>(); }

float savedFinish(engine::World& w) {
  const std::optional<game::GhostRun> run =
      game::GhostStore::of(w).load(game::profile::LevelFamily::Racing, 0, replayOf(w).levelHashes[0]);
  return run ? run->finishSeconds : -1;
}

// The largest distance between neighbouring samples, and the longest stand (equal samples).
struct TrackShape {
  float largestStep = 0;
  std::size_t longestStand = 0;
};
TrackShape shapeOf(const engine::PoseTrack& t) {
  TrackShape s;
  std::size_t stand = 0;
  for (std::size_t i = 1; i < t.samples().size(); ++i) {
    const float step = engine::distance(t.samples()[i].position, t.samples()[i - 1].position);
    s.largestStep = std::max(s.largestStep, step);
    stand = step == 0 ? stand + 1 : 0;
    s.longestStand = std::max(s.longestStand, stand);
  }
  return s;
}

TEST_F(GhostReviveTest, TheGhostGoesOnSmoothlyAndTheRevivedRunWaitsAtItsCheckpoint) {
  level_session::Session run(Map::Racing, 0);
  const level_session::Outcome first = run.drive([](engine::World&, double) { return level_session::Hands{}; }, 95);
  ASSERT_TRUE(first.finished);
  const float best = savedFinish(run.world());
  ASSERT_GT(best, 10);

  ASSERT_TRUE(run.harness().load("LevelsScene"));
  run.harness().frames(2);
  run.untilControl();
  engine::World& w = run.world();
  game::GamePlayController& level = *game::GamePlayController::instance;
  game::GhostReplay& replay = replayOf(w);
  ASSERT_TRUE(replay.playing());
  const double releasedAt = level.timer;
  const engine::SceneObject* ghost = w.findIncludingInactive("GhostCar");
  const engine::SceneObject* spawn = w.findIncludingInactive("SpawnPoint");
  const game::playercontroller& handler = *game::playercontroller::instance;

  // A second past the first checkpoint the car drops off the road; the fail panel opens and the
  // revive ad pays. The ghost is watched frame by frame all the while, up to the finish.
  engine::Vec3 ghostWas = ghost->transform().position();
  bool ghostWasShown = ghost->activeSelf();
  float largestGhostStep = 0;
  double checkpointAt = -1;
  bool thrown = false, revived = false;
  while (!level.isWin && w.time().time < 200) {
    run.harness().frames(1);
    const engine::Vec3 at = ghost->transform().position();
    if (ghost->activeSelf() && ghostWasShown) largestGhostStep = std::max(largestGhostStep, engine::distance(at, ghostWas));
    ghostWas = at;
    ghostWasShown = ghost->activeSelf();
    if (checkpointAt < 0 && handler.checkPosition.get() != spawn) checkpointAt = w.time().time;
    if (!thrown && checkpointAt >= 0 && w.time().time > checkpointAt + 1) {
      thrown = true;
      const engine::Vec3 car = run.car()->transform().position();
      run.throwCar(car + engine::Vec3{0, -40, 0}, run.car()->transform().rotation(), {0, -5, 0});
    }
    if (thrown && !revived && level.failPanel->activeInHierarchy()) {
      revived = true;
      level.ReviveReward();
    }
  }
  ASSERT_TRUE(revived);
  ASSERT_TRUE(level.isWin);
  run.harness().frames(90);  // the finish sequence stops the timer
  EXPECT_LT(largestGhostStep, 2.0f) << "the ghost jumped (a frame is 1/60 s)";

  const engine::PoseTrack& recorded = replay.recorder().track();
  const TrackShape shape = shapeOf(recorded);
  EXPECT_LT(shape.largestStep, 10.0f) << "the revived run's recording jumps";
  EXPECT_GE(shape.longestStand, 30u) << "no wait at the checkpoint for the 3 s fall it cost";
  EXPECT_NEAR(recorded.duration(), level.timer - releasedAt, 0.25) << "the track runs on the level timer's clock";
  EXPECT_GT(level.timer, best);
  EXPECT_FLOAT_EQ(savedFinish(w), best) << "the slower revived run replaced the best one";
}

}  // namespace
