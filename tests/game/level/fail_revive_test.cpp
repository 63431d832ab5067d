// The fail panel and the revive offer (mended: "Revive" asks for a rewarded ad of its own type,
// whose payout puts the car back at the last checkpoint and play goes on).
#include <gtest/gtest.h>

#include "game/ads/reward_manager.h"
#include "support/level_fixture.h"

namespace {

using level_test::LevelGame;
using level_test::LevelSetup;

bool near(engine::Vec3 a, engine::Vec3 b) { return engine::distance(a, b) < 1e-3f; }

// Falls into a game-over volume and waits for the fail panel (time then stands still).
void fall(LevelGame& g) {
  ASSERT_TRUE(g.h.enter("FallVolumeA"));
  g.h.waitReal(3.1);
  ASSERT_EQ(g.h.active("failPanel"), true);
}

TEST(FailPanel, OpensThreeSecondsAfterAGameOverWithTimeAndSoundStopped) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.enter("FallVolumeA"));
  g.h.waitReal(2.9);
  EXPECT_EQ(g.h.active("failPanel"), false);
  EXPECT_EQ(g.h.active("LoadingPanel"), true);
  g.h.waitReal(0.2);
  EXPECT_EQ(g.h.active("failPanel"), true);
  EXPECT_EQ(g.h.active("LoadingPanel"), false);
  EXPECT_EQ(g.h.active("upperBar"), true);
  EXPECT_EQ(g.h.timeScale(), 0);
  EXPECT_TRUE(g.h.world().audioPaused());
  for (const char* b : {"Gas", "Brake", "Left", "Right", "NOS"}) EXPECT_EQ(g.h.active(b), false) << b;
}

TEST(FailPanel, TheReviveIsOfferedOnlyWhenARewardedAdCanPayForIt) {
  auto noFill = std::make_shared<LevelSetup>();
  noFill->adData.networks.admob.fillRate = 0;
  noFill->adData.networks.tamsel.fillRate = 0;
  for (const bool fill : {true, false}) {
    LevelGame g(fill ? std::make_shared<LevelSetup>() : noFill);
    g.open("LevelsScene", 0);
    g.h.waitReal(2);  // the networks start and load
    fall(g);
    EXPECT_EQ(g.h.active("RevivePanel"), fill);
    EXPECT_EQ(g.h.active("Revive"), fill);
  }
}

TEST(Revive, ARewardedAdPutsTheCarBackAtTheSecondCheckpointAndPlayGoesOn) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.enter("checkpoint0"));
  ASSERT_TRUE(g.h.enter("checkpoint1"));
  ASSERT_TRUE(g.waitForRewardedAd());
  const int coinsBefore = game::GamePlayController::coins;
  fall(g);
  ASSERT_TRUE(g.h.press("Revive"));
  EXPECT_EQ(game::RewardManager::Instance(g.h.world())->RewardType, 6);
  EXPECT_EQ(g.h.timeScale(), 0) << "the run stays frozen until the ad pays";
  for (int i = 0; i < 2000 && g.h.timeScale() == 0; ++i) g.h.frames(1);

  EXPECT_EQ(g.h.timeScale(), 1);
  EXPECT_FALSE(g.h.world().audioPaused());
  EXPECT_EQ(g.h.active("failPanel"), false);
  EXPECT_EQ(g.h.active("LoadingPanel"), false);
  EXPECT_EQ(g.h.active("RevivePanel"), false);
  EXPECT_EQ(g.h.active("upperBar"), false);
  for (const char* b : {"Gas", "Brake", "Left", "Right", "NOS"}) EXPECT_EQ(g.h.active(b), true) << b;
  const engine::SceneObject* second = g.h.world().findIncludingInactive("checkpoint1");
  EXPECT_LT(engine::distance(g.car()->transform().position(), second->transform().position()), 0.5f);
  EXPECT_TRUE(g.handler().isgameover);
  EXPECT_EQ(game::GamePlayController::coins, coinsBefore) << "not the doubled-claim payout";
  EXPECT_TRUE(g.gpc().istimerRuning);
  EXPECT_EQ(g.h.active("completePanel"), false);

  // Re-armed: the next fall fails again.
  g.h.waitGame(0.5);
  fall(g);
}

TEST(Revive, APendingSecondFailDoesNotCloseTheRevivedRun) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.enter("FallVolumeA"));
  g.h.waitGame(2);
  ASSERT_TRUE(g.h.enter("FallVolumeB"));  // a second fail, due 2 s after the first
  g.h.waitReal(1.1);
  ASSERT_EQ(g.h.active("failPanel"), true);
  g.gpc().ReviveReward();
  EXPECT_TRUE(near(g.car()->transform().position(), g.h.world().find("SpawnPoint")->transform().position()));
  g.h.waitGame(3);
  EXPECT_EQ(g.h.active("failPanel"), false);
  EXPECT_EQ(g.h.timeScale(), 1);
}

}  // namespace
