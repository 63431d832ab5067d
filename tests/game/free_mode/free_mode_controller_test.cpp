// freeModeController in the real free-drive scene: start steps, countdown and slow motion, the
// gift spots, rewards (paid once per gift), RewardOK and its interstitial gate, the pause panel
// and the control release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/render_settings.h"
#include "free_mode_fixture.h"

namespace {

using free_mode_test::FreeGame;
using free_mode_test::FreeSetup;
namespace keys = game::profile;

// Positions count as equal within 0.001 units, so float rounding in the transforms cannot fail a
// match.
bool near(engine::Vec3 a, engine::Vec3 b) { return engine::distance(a, b) < 1e-3f; }
// For unit quaternions the dot product is 1 or -1 when the rotations match, since q and -q turn an
// object the same way. The inner fabs folds both signs together, and the outer one allows rounding
// to either side of 1.
bool sameRotation(engine::Quat a, engine::Quat b) {
  return std::fabs(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) - 1) < 1e-4f;
}

TEST(FreeModeController, StartShowsTheChosenCarWithItsSavedStatsAndANonStudioSky) {
  FreeGame g;
  // These are written after the fixture has stored the default stats and before the scene loads,
  // so they replace car 3's defaults by the time the scene's start applies them.
  g.h.prefs().setInt(keys::speed(3), 177);
  g.h.prefs().setFloat(keys::steering(3), 21.5f);
  g.h.prefs().setInt(keys::accel(3), 2600);
  g.open(3);
  auto& c = g.fmc();
  ASSERT_EQ(c.vehicals.size(), 10u);
  for (size_t v = 0; v < c.vehicals.size(); ++v) EXPECT_EQ(c.vehicals[v]->activeSelf(), v == 3) << v;
  auto* vc = c.vehicals[3]->getComponent<platform::VehicleController>();
  EXPECT_EQ(vc->maxSpeed, 177);
  EXPECT_FLOAT_EQ(vc->steerAngle, 21.5f);
  EXPECT_EQ(vc->maxEngineTorque, 2600);
  EXPECT_EQ(g.h.timeScale(), 1);
  EXPECT_TRUE(g.h.prefs().hasKey(keys::kCarControl));
  const auto* settings = g.h.world().service<engine::RenderSettings>();
  // The sky is checked only when the world has render settings with a skybox set. The last entry
  // of skyboxes is the one free drive must not pick.
  if (settings != nullptr && settings->skybox) {
    EXPECT_NE(settings->skybox, c.skyboxes.back());
  }
}

TEST(FreeModeController, LosingFocusOpensThePausePanelAndOnlyResumeLeavesIt) {
  FreeGame g;
  g.open();
  // Focus is dropped with no button pressed, so the panel, the zero time scale and the audio pause
  // can only come from the controller's own reaction.
  g.h.runtime().setFocused(false);
  g.h.frames(1);
  EXPECT_EQ(g.h.timeScale(), 0);
  EXPECT_TRUE(g.h.world().audioPaused());
  EXPECT_EQ(g.h.active("pausPanel"), true);
  g.h.runtime().setFocused(true);
  g.h.frames(1);
  EXPECT_EQ(g.h.active("pausPanel"), true) << "back in front, the player resumes";
  ASSERT_TRUE(g.h.press("Resume"));
  EXPECT_EQ(g.h.timeScale(), 1);
  g.h.frames(1);
  EXPECT_EQ(g.h.active("pausPanel"), false);
}

TEST(FreeModeController, TheFirstGiftComesAfterOneCountdownLengthAndNeverWhilePaused) {
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    auto setup = std::make_shared<FreeSetup>();
    setup->seed = seed;
    FreeGame g(setup);
    g.open();
    // open() runs two frames, and each has already taken one deltaTime off the timer. Adding them
    // back gives the length the countdown started with.
    const float length = g.fmc().timer + g.h.world().time().deltaTime * 2;  // two frames ran already
    EXPECT_TRUE(length > 29.9f && length < 60.1f);
    // The length must be a multiple of 15 seconds. For example 44.97 / 15 is about 2.998, which
    // rounds to 3 and gives 45, well inside the 0.2 tolerance.
    const float rounded = std::round(length / 15) * 15;
    EXPECT_NEAR(length, rounded, 0.2f) << seed;
    // Stops half a second before the end, so the pause below falls where any leaked time would
    // quickly bring the gift.
    g.h.waitGame(g.fmc().timer - 0.5);
    EXPECT_FALSE(g.fmc().gift) << seed;
    ASSERT_TRUE(g.h.press("Paus"));
    EXPECT_EQ(g.h.timeScale(), 0);
    EXPECT_TRUE(g.h.world().audioPaused());
    EXPECT_EQ(g.h.active("pausPanel"), true);
    const float frozen = g.fmc().timer;
    // 90 real seconds is more than the longest countdown of 60, so a timer that ran on real time
    // would have finished here. The exact comparison below holds because nothing may be subtracted
    // at time scale 0.
    g.h.waitReal(90);
    EXPECT_FALSE(g.fmc().gift);
    EXPECT_EQ(g.fmc().timer, frozen);
    ASSERT_TRUE(g.h.press("Resume"));
    EXPECT_EQ(g.h.timeScale(), 1);
    EXPECT_FALSE(g.h.world().audioPaused());
    EXPECT_EQ(g.h.active("pausPanel"), false);
    // About 0.5 s was left before the pause, so 0.6 s of game time is just enough to end the
    // countdown.
    g.h.waitGame(0.6);
    ASSERT_TRUE(g.fmc().gift) << seed;
    EXPECT_FLOAT_EQ(g.h.timeScale(), 0.2f);
    EXPECT_EQ(g.h.active("girlPanel"), true);
    EXPECT_EQ(g.h.text("TimerText"), "0 : 00");
    EXPECT_FALSE(g.fmc().countTimer);
    ASSERT_TRUE(g.h.press("girlOk"));
    EXPECT_EQ(g.h.timeScale(), 1);
    EXPECT_EQ(g.h.active("girlPanel"), false);
    EXPECT_TRUE(g.fmc().gift) << "the gift stays until collected";
  }
}

TEST(FreeModeController, CountdownTextIsMinutesAndTwoDigitSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // 44.6 gives 45 while 59.2 gives 59, so seconds are rounded to the nearest whole and not cut
  // off. 125 splits into 2 minutes and 5 seconds.
  for (const Case c : {Case{0, "0 : 00"}, Case{5.2f, "0 : 05"}, Case{59.2f, "0 : 59"}, Case{60, "1 : 00"},
                       Case{44.6f, "0 : 45"}, Case{125, "2 : 05"}})
    EXPECT_EQ(game::freeModeController::countdownText(c.seconds), c.text) << c.seconds;
}

TEST(FreeModeController, TheGiftStandsAtOneSpotAndMayFaceAnother) {
  bool crossed = false;
  // Position and rotation are matched to the spots separately. One seed may give the same spot for
  // both, so seeds are tried until a gift stands at one spot and faces as another, and the test
  // fails if none of the 12 does.
  for (uint64_t seed = 1; seed <= 12 && !crossed; ++seed) {
    auto setup = std::make_shared<FreeSetup>();
    setup->seed = seed;
    FreeGame g(setup);
    g.open();
    g.dropGift();
    const engine::Transform& t = g.fmc().gift->transform();
    int at = -1;
    int facing = -1;
    for (int i = 0; i < 3; ++i) {
      const engine::Transform& spot = g.fmc().giftPos[static_cast<size_t>(i)]->transform();
      if (near(spot.position(), t.position())) at = i;
      if (sameRotation(spot.rotation(), t.rotation())) facing = i;
    }
    ASSERT_GE(at, 0) << "placed at one of the first three spots";
    ASSERT_GE(facing, 0) << "facing as one of the first three spots";
    crossed = at != facing;
  }
  EXPECT_TRUE(crossed);
}

TEST(FreeModeController, ACoinRewardOf500RaisesEarnBy500WithTheMessage) {
  bool coinsSeen = false;
  FreeGame g;
  g.open();
  g.h.prefs().setInt(keys::kEarn, 1000);
  // The reward kind is random, so rounds repeat until coins come up. Every round still checks the
  // payout and its message, whichever kind was drawn.
  for (int round = 0; round < 12 && !coinsSeen; ++round) {
    g.payEverything(500);
    g.dropGift();
    const int earn = g.h.prefs().getInt(keys::kEarn);
    const int before = g.totals();
    g.fmc().GiftReward();
    // The sum of the three totals rises by 500 whichever of them was paid.
    EXPECT_EQ(g.totals(), before + 500);
    EXPECT_EQ(g.h.active("rewardPanel"), true);
    // The order follows randomReward: 0 coins, 1 stars, 2 score.
    static const char* const kSuffix[] = {" Coins", " Stars", " Score"};
    EXPECT_EQ(g.h.text("rewardText"),
              std::string("Congratulations!. You achieved a 500") + kSuffix[g.fmc().randomReward]);
    if (g.fmc().randomReward == 0) {
      coinsSeen = true;
      EXPECT_EQ(g.h.prefs().getInt(keys::kEarn), earn + 500);
    }
    g.h.frames(1);
    EXPECT_FALSE(g.fmc().gift) << "the collected gift is gone";
    // RewardOK starts the countdown again, which dropGift() in the next round relies on to place
    // another gift.
    ASSERT_TRUE(g.h.press("RewardOK"));
  }
  EXPECT_TRUE(coinsSeen);
}

// Touching the box twice inside the 0.2 s reward delay used to pay twice.
TEST(FreeModeController, EachGiftPaysOnceHoweverOftenItIsTouched) {
  FreeGame g;
  g.open();
  g.payEverything(300);
  g.dropGift();
  ASSERT_TRUE(g.h.press("girlOk"));
  g.h.frames(1);
  EXPECT_EQ(g.h.active("giftFinder"), true) << "the finder points to the standing gift";
  const int before = g.totals();
  ASSERT_TRUE(g.h.enter("GiftBox"));
  // After 0.05 s the first payout is still pending, so the second touch lands inside the delay.
  // The 0.5 s wait that follows is long enough for both touches to have paid if they could.
  g.h.waitGame(0.05);
  ASSERT_TRUE(g.h.enter("GiftBox"));
  g.h.waitGame(0.5);
  EXPECT_EQ(g.totals(), before + 300);
  EXPECT_EQ(g.h.active("giftFinder"), false);
  // A reward that comes after the panel was confirmed, with no gift standing, pays nothing.
  ASSERT_TRUE(g.h.press("RewardOK"));
  // Called directly, without a touch, to reach the payout while no gift stands.
  g.fmc().GiftReward();
  EXPECT_EQ(g.totals(), before + 300);
  EXPECT_EQ(g.h.active("rewardPanel"), false);
  // The next gift pays again.
  g.dropGift();
  ASSERT_TRUE(g.h.enter("GiftBox"));
  g.h.waitGame(0.5);
  EXPECT_EQ(g.totals(), before + 600);
}

TEST(FreeModeController, RewardOkRestartsTheCountdownAndAsksForAnAdOnlyAfterTheReleaseDate) {
  struct Case {
    int releaseYear;
    bool adShown;
  };
  // The fixture fixes the device clock at 15 June 2024, so a release year of 2030 lies ahead of it
  // and must hold the ad back.
  for (const Case c : {Case{2024, true}, Case{2030, false}}) {
    auto setup = std::make_shared<FreeSetup>();
    // Boot hands adData to the ad objects while FreeGame is being constructed, so the year has to
    // be set before that.
    setup->adData.facade.Year = c.releaseYear;
    FreeGame g(setup);
    g.open();
    auto& facade = *Ostrel::AdManager::Instance(g.h.world());
    // Waits until an interstitial is loaded. Without this, the 2030 case could pass merely because
    // there was no ad to show.
    for (int i = 0; i < 600 && !facade.IsAnyInterstitialAvailable(); ++i) g.h.frames(1);
    ASSERT_TRUE(facade.IsAnyInterstitialAvailable());
    g.dropGift();
    ASSERT_TRUE(g.h.enter("GiftBox"));
    g.h.waitGame(0.3);
    ASSERT_EQ(g.h.active("rewardPanel"), true);
    EXPECT_FLOAT_EQ(g.h.timeScale(), 0.2f) << "the reward came in slow motion";
    ASSERT_TRUE(g.h.press("RewardOK"));
    EXPECT_EQ(g.h.active("rewardPanel"), false);
    EXPECT_EQ(g.h.timeScale(), 1);
    EXPECT_TRUE(g.fmc().countTimer);
    // Read before another frame runs, so the fresh countdown still holds its exact starting value
    // and can be compared without a tolerance.
    const float t = g.fmc().timer;
    EXPECT_TRUE(t == 30 || t == 45 || t == 60) << t;
    g.h.frames(3);
    auto& admob = platform::mobileAdsSdk(g.h.world())->network();
    auto& tamsel = platform::tamselSdk(g.h.world())->network();
    // Either network may supply the interstitial, so a full-screen ad on one of them is enough.
    const bool shown = admob.screen().fullScreen.has_value() || tamsel.screen().fullScreen.has_value();
    EXPECT_EQ(shown, c.adShown) << c.releaseYear;
  }
}

TEST(FreeModeController, RewardOkReportsTheGiftBoxAchievement) {
  auto setup = std::make_shared<FreeSetup>();
  setup->social = true;
  FreeGame g(setup);
  g.open();
  g.dropGift();
  g.fmc().GiftReward();
  ASSERT_TRUE(g.h.press("RewardOK"));
  // The unlock goes through the games service, so its pending work has to finish before the
  // achievement list is read.
  g.games().waitIdle();
  g.h.frames(1);
  const game::GPGManager* m = game::GPGManager::Instance(g.h.world());
  const std::string& id = m->AchievementIDs[2];
  bool unlocked = false;
  for (const auto& a : g.games().achievements())
    if (a.id == id) unlocked = a.unlocked;
  EXPECT_TRUE(unlocked);
}

TEST(FreeModeController, TheCarAnswersThreeRealSecondsAfterTheStart) {
  FreeGame g;
  g.open();
  ASSERT_NE(g.vehicle(), nullptr);
  // The two waits bracket the release: at 2.5 s the car must still ignore the controls, and at 3.2
  // s it must accept them.
  g.h.waitReal(2.5);
  EXPECT_FALSE(g.vehicle()->canControl);
  g.h.waitReal(0.7);
  EXPECT_TRUE(g.vehicle()->canControl);
  ASSERT_TRUE(g.h.hold("Gas"));
  g.h.waitGame(2);
  EXPECT_GT(g.vehicle()->currentSpeed(), 5) << "the car drives";
  g.h.release("Gas");
}

TEST(FreeModeController, RestartReloadsFreeDriveAndHomeGoesToTheMainMenu) {
  struct Case {
    const char* button;
    const char* scene;
    bool audioPaused;  // the pause panel's pause, until the next scene's start switches it off
  };
  // Both buttons are pressed with audio paused. Free drive's own start clears that pause, but Main
  // is an empty scene here with nothing to clear it, so it stays set.
  for (const Case c : {Case{"Restart", "FreeMode", false}, Case{"Home", "Main", true}}) {
    FreeGame g;
    g.open();
    ASSERT_TRUE(g.h.press("Paus"));
    ASSERT_TRUE(g.h.press(c.button));
    g.h.frames(2);
    EXPECT_EQ(g.h.scene(), c.scene);
    EXPECT_EQ(g.h.world().audioPaused(), c.audioPaused) << c.button;
  }
}

// A gift at the largest total leaves it there, whichever total it pays.
TEST(FreeModeController, AGiftAtTheLargestTotalsSaturates) {
  FreeGame g;
  g.open();
  // 2147483000 + 1000 would be 2147484000, which is 353 above the int maximum of 2147483647. A
  // wrapped sum would turn negative and fail the check on all three totals below.
  for (const auto key : {keys::kEarn, keys::kTotalStars, keys::kScore}) g.h.prefs().setInt(key, 2147483000);
  g.payEverything(1000);
  g.dropGift();
  g.fmc().GiftReward();
  for (const auto key : {keys::kEarn, keys::kTotalStars, keys::kScore})
    EXPECT_GE(g.h.prefs().getInt(key), 2147483000) << key;
  // Indexed by randomReward, in the same coins, stars, score order as the message suffixes.
  const std::string_view paid[] = {keys::kEarn, keys::kTotalStars, keys::kScore};
  EXPECT_EQ(g.h.prefs().getInt(paid[g.fmc().randomReward]), 2147483647);
}

}  // namespace
