// The player car's trigger handler and the level props: game-over volumes and their re-arm, the
// finish sequence, checkpoints and the revive point, speed zones, nitro bottles, the stunt latch
// and the spinning hurdle.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "game/driving/booster.h"
#include "game/level/hurdle_mover.h"
#include "game/level/stunt_enabler.h"
#include "support/level_fixture.h"

namespace {

using level_test::LevelGame;

// Sends the player car into and out of named trigger volumes and checks what the handler does at
// once and what it queues for later. Delayed steps are seen in two ways: this helper counts the
// queued calls of one name, and waiting in game time lets them run. Waits are chosen just past or
// well inside a delay, so the order of trigger, wait and check matters. The last tests cover the
// stunt latch and the hurdle, which are created in the loaded level.
int pending(const engine::Harness& h, std::string_view name) {
  const auto names = h.invokes();
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Positions are floats, so they are compared within a thousandth of a unit instead of exactly.
bool near(engine::Vec3 a, engine::Vec3 b) { return engine::distance(a, b) < 1e-3f; }

TEST(CarTriggers, GameOverVolumesWithinOneAndAHalfSecondsCountOnce) {
  struct Case {
    double apart;
    int fails;
  };
  // The two gaps lie on either side of the 1.5 second window. The first FailDelay is still queued
  // after two seconds, so the number of pending calls equals the number of game-overs accepted.
  for (const Case c : {Case{1.0, 1}, Case{2.0, 2}}) {
    LevelGame g;
    g.open("LevelsScene", 0);
    ASSERT_TRUE(g.h.enter("FallVolumeA"));
    EXPECT_EQ(game::LoadingScript::Loading_Index, 3);
    EXPECT_EQ(g.h.active("LoadingPanel"), true);
    g.h.waitGame(c.apart);
    ASSERT_TRUE(g.h.enter("FallVolumeB"));
    EXPECT_EQ(pending(g.h, "FailDelay"), c.fails) << c.apart << " s apart";
  }
}

TEST(CarTriggers, AGameOverAfterTheFinishIsIgnoredAndTheRunCompletes) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.enter("Finish"));
  // Stays inside the half second between the finish and the completion, so the fall arrives while
  // the finish is still under way.
  g.h.waitGame(0.2);
  ASSERT_TRUE(g.h.enter("FallVolumeA"));
  EXPECT_EQ(pending(g.h, "FailDelay"), 0);
  EXPECT_EQ(game::LoadingScript::Loading_Index, 1);
  g.h.waitGame(3);
  EXPECT_EQ(g.h.active("completePanel"), true);
  EXPECT_EQ(g.h.active("failPanel"), false);
  EXPECT_EQ(g.h.timeScale(), 1);
}

TEST(CarTriggers, TheFinishFilmsTheCarFromItsMarkerAndCompletesHalfASecondLater) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.enter("Finish"));
  engine::SceneObject* cam = g.h.world().find("FinishCamera");
  ASSERT_NE(cam, nullptr);
  const engine::SceneObject* marker = g.h.world().find("FinishCameraPos");
  EXPECT_TRUE(near(cam->transform().position(), marker->transform().position()));
  EXPECT_LT(engine::angleBetween(cam->transform().rotation(), marker->transform().rotation()), 0.1f);
  EXPECT_TRUE(g.gpc().isWin);
  EXPECT_TRUE(g.vehicle()->enabled());
  // Just past the half second: the vehicle, still enabled right after the trigger, is now switched
  // off, and the claim panel is the only call left in the queue.
  g.h.waitGame(0.55);
  EXPECT_FALSE(g.vehicle()->enabled());
  EXPECT_EQ(g.h.active("LoadingPanel"), true);
  EXPECT_FALSE(g.gpc().istimerRuning) << "Complete ran";
  EXPECT_EQ(g.h.invokes(), std::vector<std::string>{"ShowClaimPanel"});
}

TEST(CarTriggers, ReviveReturnsToTheLastCheckpointPassedOrTheSpawnPoint) {
  LevelGame g;
  g.open("LevelsScene", 0);
  const engine::Vec3 spawn = g.h.world().find("SpawnPoint")->transform().position();
  // Moves the car away first, so that finding it at the spawn point proves Revive put it there.
  g.car()->transform().setPosition({5, 3, 40});
  g.handler().Revive();
  EXPECT_TRUE(near(g.car()->transform().position(), spawn)) << "no checkpoint passed yet";

  ASSERT_TRUE(g.h.enter("checkpoint0"));
  ASSERT_TRUE(g.h.enter("checkpoint1"));
  EXPECT_EQ(g.h.active("checkpoint0"), false) << "each checkpoint counts once";
  EXPECT_EQ(g.h.active("checkpoint1"), false);
  g.h.frames(30);
  // The passed checkpoint has been switched off, so the lookup has to include inactive objects.
  // Its position and rotation still serve as the revive point.
  const engine::SceneObject* second = g.h.world().findIncludingInactive("checkpoint1");
  g.handler().Revive();
  EXPECT_TRUE(near(g.car()->transform().position(), second->transform().position()));
  EXPECT_LT(engine::angleBetween(g.car()->transform().rotation(), second->transform().rotation()), 0.1f);
  EXPECT_FALSE(g.vehicle()->isKinematic());
}

TEST(CarTriggers, SpeedZonesSetTheirLimitsUntilSomethingElseDoes) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.enter("TriggerEnter"));
  EXPECT_EQ(g.vehicle()->maxSpeed, 600);
  EXPECT_EQ(g.vehicle()->maxEngineTorque, 2500);
  ASSERT_TRUE(g.h.enter("TriggerExit"));
  EXPECT_EQ(g.vehicle()->maxSpeed, 40);
  EXPECT_EQ(g.vehicle()->maxEngineTorque, 3000);
  EXPECT_EQ(g.h.active("TriggerExit"), false);
  // No timer brings the earlier limit back: after sixty more frames the exit zone's 40 still
  // holds.
  g.h.frames(60);
  EXPECT_EQ(g.vehicle()->maxSpeed, 40);
}

TEST(CarTriggers, ANitroBottleRefillsTheGaugeAndBringsTheButtonBack) {
  LevelGame g;
  g.open("LevelsScene", 0);
  game::Booster& booster = *game::Booster::instance;
  // Starts from a nearly empty gauge and a hidden button, the opposite of what the bottle should
  // leave behind.
  booster.fillNos->setFillAmount(0.1f);
  booster.gameObject().setActive(false);
  ASSERT_TRUE(g.h.enter("NosPickup"));
  EXPECT_EQ(g.h.active("NosPickup"), false);
  EXPECT_EQ(g.h.active("NOS"), true);
  EXPECT_EQ(g.h.fill("fillNos"), 1.0f);
}

TEST(CarTriggers, EveryGiftBoxEntryHandsOneRewardToFreeDrive) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.enter("GiftBox"));
  ASSERT_TRUE(g.h.enter("GiftBox"));
  // The box is not used up by the first entry, and the second entry queues its own reward instead
  // of replacing the one that waits.
  EXPECT_EQ(pending(g.h, "FreeModeReward"), 2);
  g.h.waitGame(0.25);
  EXPECT_EQ(pending(g.h, "FreeModeReward"), 0);
}

TEST(CarTriggers, TheStuntLatchTripsOnLeavingAnEnablerAndReArmsFiveSecondsLater) {
  LevelGame g;
  g.open("LevelsScene", 0);
  auto& latch = g.h.world().createObject("StuntEnabler").addComponent<game::StuntEnabler>();
  g.h.frames(1);
  ASSERT_TRUE(latch.isEnable);
  ASSERT_TRUE(g.h.exit("Enabler"));
  EXPECT_FALSE(latch.isEnable);
  g.h.waitGame(2);
  ASSERT_TRUE(g.h.exit("Enabler"));  // ignored while tripped
  EXPECT_EQ(pending(g.h, "WaitMethod"), 1);
  // 2 + 3.05 = 5.05 seconds after the first exit, just past the five. Had the second exit
  // restarted the wait, the latch would stay tripped until second 7.
  g.h.waitGame(3.05);
  EXPECT_TRUE(latch.isEnable);
  EXPECT_TRUE(latch.isDisable);
  ASSERT_TRUE(g.h.enter("Enabler"));  // entering does nothing
  EXPECT_TRUE(latch.isEnable);
}

TEST(LevelProps, AHurdleTurnsByItsSpeedEveryFrameWhateverTheFrameTime) {
  LevelGame g;
  g.open("LevelsScene", 0);
  auto& hurdle = g.h.world().createObject("Hurdle").addComponent<game::HurdleMover>();
  hurdle.speed = 2;
  g.h.frames(1);
  const float before = hurdle.transform().eulerAngles().y;
  // A quarter of the normal time scale would shrink a turn based on elapsed time. The hurdle adds
  // its speed once per frame, so ten frames at 2 degrees still give 20.
  g.h.world().setTimeScale(0.25f);
  g.h.frames(10);
  EXPECT_NEAR(hurdle.transform().eulerAngles().y - before, 20, 1e-3);
}

}  // namespace
