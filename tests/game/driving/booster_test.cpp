// The nitro button: boost values, the gauge in a level and in free drive, the empty state, the
// camera pull-back, and the result panels switching the nitro and the driving buttons off; and
// the pickups' spinner.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/driving/booster.h"
#include "game/driving/nos_rotator.h"
#include "support/level_fixture.h"
#include "platform/vehicle/chase_camera.h"

namespace {

using level_test::LevelGame;
namespace keys = game::profile;

struct BoosterTest : ::testing::Test {
  LevelGame g;
  // Goes through the static instance, so it may only be used after a scene with a booster has been
  // opened.
  game::Booster& booster() { return *game::Booster::instance; }
  float gauge() { return *g.h.fill("fillNos"); }
  platform::ChaseCamera& chase() { return *g.h.world().findComponent<platform::ChaseCamera>(true); }
  bool nitroSound() { return booster().gameObject().getComponent<engine::AudioSource>()->isPlaying(); }
  // Game seconds until the nitro button hides itself, or -1 within the limit.
  double holdUntilEmpty(double limit) {
    // The button is never let go here. When the loop ends because the gauge ran out, it is the
    // hiding of the button that stops the boost; when it ends at the limit, the boost is still
    // running for the caller to inspect.
    EXPECT_TRUE(g.h.hold("NOS"));
    const double start = g.h.world().time().time;
    while (g.h.active("NOS") == true) {
      // Without this limit a gauge that never drains, as in free drive, would keep the loop going
      // forever.
      if (g.h.world().time().time - start > limit) return -1;
      g.h.frames(1);
    }
    return g.h.world().time().time - start;
  }
};

TEST_F(BoosterTest, HoldingRaisesTopSpeedAndTorqueAndLettingGoRestoresTheSavedStats) {
  // The nitro speed is a saved value for vehicle 0, unlike the boost torque of 4500, which no
  // saved value supplies here. After the release both stats must match the saved speed and
  // acceleration again.
  g.h.prefs().setInt(keys::nitro(0), 310);
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.hold("NOS"));
  EXPECT_EQ(g.vehicle()->maxSpeed, 310);
  EXPECT_EQ(g.vehicle()->maxEngineTorque, 4500);
  EXPECT_TRUE(nitroSound());
  EXPECT_EQ(g.h.active("NosPartical"), true);
  EXPECT_TRUE(booster().IsFillAmount);
  ASSERT_TRUE(g.h.release("NOS"));
  EXPECT_EQ(g.vehicle()->maxSpeed, g.pref(keys::speed(0)));
  EXPECT_EQ(g.vehicle()->maxEngineTorque, g.pref(keys::accel(0)));
  EXPECT_FALSE(nitroSound());
  EXPECT_EQ(g.h.active("NosPartical"), false);
  EXPECT_FALSE(booster().IsFillAmount);
}

TEST_F(BoosterTest, TheBoostTorqueComesOncePerPressAfterAReleaseTheTopSpeedEveryPress) {
  // Pairs of vehicle number and expected boost torque. The numbers sit on both sides of each
  // change: 3 and 4 where it rises to 5000, 6 and 7 where it drops back to 4500, and 9 where it is
  // 5000 again.
  const std::pair<int, float> torques[] = {{0, 4500}, {3, 4500}, {4, 5000}, {6, 5000}, {7, 4500}, {9, 5000}};
  g.open("LevelsScene", 0);
  for (const auto& [v, torque] : torques) {
    // The selected vehicle changes without reloading the level, so each press has to read the
    // saved selection and its nitro speed afresh. Using 300 + v gives each vehicle a different
    // speed, so a value left from the previous round would show.
    g.h.prefs().setInt(keys::kVehical, v);
    g.h.prefs().setInt(keys::nitro(v), 300 + v);
    booster().boosterin();
    EXPECT_EQ(g.vehicle()->maxEngineTorque, torque) << "vehicle " << v;
    // Marker values that no boost would set. The second press, with no release before it, must
    // leave 1234 alone but replace the speed of 1; for vehicle 4 that gives 1234 and 304.
    g.vehicle()->maxEngineTorque = 1234;
    g.vehicle()->maxSpeed = 1;
    booster().boosterin();
    EXPECT_EQ(g.vehicle()->maxEngineTorque, 1234) << "no torque without a release, vehicle " << v;
    EXPECT_EQ(g.vehicle()->maxSpeed, 300 + v);
    // The release makes the torque available again; without it the first press of the next round
    // would fail its torque check.
    booster().boosterout();
  }
}

TEST_F(BoosterTest, AVehicleWithoutStatsKeepsItsCarButStillShowsAndDrains) {
  g.open("LevelsScene", 0);
  // Chosen after the level has opened, so the car on the track already has real stats that the
  // press could wrongly overwrite.
  g.h.prefs().setInt(keys::kVehical, 12);
  const float speed = g.vehicle()->maxSpeed, torque = g.vehicle()->maxEngineTorque;
  ASSERT_TRUE(g.h.hold("NOS"));
  EXPECT_EQ(g.vehicle()->maxSpeed, speed);
  EXPECT_EQ(g.vehicle()->maxEngineTorque, torque);
  EXPECT_EQ(g.h.active("NosPartical"), true);
  EXPECT_TRUE(booster().IsFillAmount);
  EXPECT_FALSE(booster().isCameraMove_Zeph);
  const float before = chase().distance;
  g.h.frames(30);
  // Only an upper bound, because the check is about the camera not moving away; coming closer is
  // allowed.
  EXPECT_LE(chase().distance, before) << "no pull-back";
  EXPECT_LT(gauge(), 1.0f);
}

TEST_F(BoosterTest, AFullGaugeLastsAboutFiftySecondsInALevelThenTheButtonGoes) {
  g.open("LevelsScene", 0);
  // The limit of 70 lies well above the accepted 55, so a gauge that drains too slowly fails on
  // its measured time, and one that never empties returns -1 and fails the lower bound.
  const double lasted = holdUntilEmpty(70);
  EXPECT_GT(lasted, 45);
  EXPECT_LT(lasted, 55);
  EXPECT_EQ(g.h.active("NOS"), false);
  EXPECT_EQ(g.h.active("fillBg"), false);
  EXPECT_TRUE(booster().fillZero);
  EXPECT_FALSE(booster().IsFillAmount);
  EXPECT_EQ(g.h.active("NosPartical"), false);
  EXPECT_EQ(g.vehicle()->maxSpeed, g.pref(keys::speed(0))) << "the car is back to its own stats";
  // A nitro bottle brings it back, full.
  ASSERT_TRUE(g.h.enter("NosPickup"));
  EXPECT_EQ(g.h.active("NOS"), true);
  EXPECT_EQ(gauge(), 1.0f);
}

TEST_F(BoosterTest, HalfAGaugeLastsAboutTwentyFiveSecondsAndAReleasedGaugeRefills) {
  g.open("LevelsScene", 0);
  booster().fillNos->setFillAmount(0.5f);
  const double lasted = holdUntilEmpty(40);
  EXPECT_GT(lasted, 22);
  EXPECT_LT(lasted, 28);
  // The emptied gauge has hidden the button, so the pickup is needed to get back to a working
  // gauge before the refill is measured. From 0.3 it then gains 0.15 a second, reaching 0.6 after
  // two seconds.
  ASSERT_TRUE(g.h.enter("NosPickup"));
  booster().fillNos->setFillAmount(0.3f);
  g.h.waitGame(2);
  EXPECT_NEAR(gauge(), 0.6f, 0.01f);
}

TEST_F(BoosterTest, InFreeDriveTheGaugeNeverDrains) {
  g.open("FreeMode", 0);
  // 120 seconds is more than twice what a full gauge lasts in a level. The -1 means the button was
  // still there at the end, and it is still held for the checks below.
  EXPECT_EQ(holdUntilEmpty(120), -1);
  EXPECT_EQ(gauge(), 1.0f);
  EXPECT_FALSE(booster().IsFillAmount);
  EXPECT_EQ(g.vehicle()->maxEngineTorque, 4500) << "still boosting";
}

TEST_F(BoosterTest, TheCameraPullsBackFiveMetresWhileBoostingAndComesBackAfter) {
  g.open("LevelsScene", 0);
  const float normal = game::Booster::cameraPos1;
  ASSERT_EQ(chase().distance, normal);
  ASSERT_EQ(booster().cameraPos2, normal + 5);
  ASSERT_TRUE(g.h.hold("NOS"));
  g.h.frames(1);
  // The camera moves out by 0.2 per frame and stops once it has passed the target. The last step
  // may therefore overshoot, which is why the bounds after 60 more frames are above normal + 5 but
  // at most normal + 5.2.
  EXPECT_NEAR(chase().distance, normal + 0.2f, 1e-4);
  g.h.frames(60);
  EXPECT_GT(chase().distance, normal + 5);
  EXPECT_LE(chase().distance, normal + 5.2f + 1e-4);
  ASSERT_TRUE(g.h.release("NOS"));
  g.h.frames(1);
  // The tolerance covers a camera that stopped anywhere from 5 to 5.2 metres out and has just
  // begun its return.
  EXPECT_NEAR(chase().distance, normal + 5.1f, 0.21f);
  g.h.frames(80);
  EXPECT_LE(chase().distance, normal);
  // The return may also run past its goal, by at most 0.1.
  EXPECT_GE(chase().distance, normal - 0.1f - 1e-4);
}

// A result panel shown during a boost: the car gets its stats back, the sound stops and all five
// driving buttons are hidden and let go; closing the panel brings them back.
TEST_F(BoosterTest, AResultPanelDuringABoostRestoresTheCarAndReleasesTheButtons) {
  g.open("LevelsScene", 0);
  for (const char* b : {"Gas", "NOS", "Left"}) ASSERT_TRUE(g.h.hold(b)) << b;
  ASSERT_EQ(g.vehicle()->maxEngineTorque, 4500);
  g.finishAndOpenClaim(30);
  EXPECT_EQ(g.vehicle()->maxEngineTorque, g.pref(keys::accel(0)));
  EXPECT_EQ(g.vehicle()->maxSpeed, g.pref(keys::speed(0)));
  EXPECT_FALSE(nitroSound());
  EXPECT_FALSE(booster().IsFillAmount);
  for (const char* b : {"Gas", "Brake", "Left", "Right", "NOS"}) {
    EXPECT_EQ(g.h.active(b), false) << b;
    // The buttons are hidden at this point, so the lookup has to include inactive objects. A
    // button left pressed while hidden would act as held as soon as it came back.
    EXPECT_FALSE(g.h.world().findIncludingInactive(b)->getComponent<engine::Button>()->isPressed()) << b;
  }
  // No frame runs before the next check, so closing the panel must bring the buttons back at once.
  g.h.world().find("completePanel")->setActive(false);
  for (const char* b : {"Gas", "Brake", "Left", "Right", "NOS"}) EXPECT_EQ(g.h.active(b), true) << b;
}

TEST(NosRotator, SpinsAPickupSeventyDegreesASecondOfGameTime) {
  LevelGame g;
  g.open("LevelsScene", 0);
  auto& spinner = g.h.world().createObject("NosBottle").addComponent<game::NosRotator>();
  g.h.frames(1);
  const float before = spinner.transform().eulerAngles().y;
  g.h.world().setTimeScale(0.5f);
  g.h.waitReal(1);
  // One real second at half speed is half a second of game time, so 70 degrees a second gives 35.
  // A spinner running on real time would give 70.
  EXPECT_NEAR(spinner.transform().eulerAngles().y - before, 35, 0.5);
}

}  // namespace
