/*
 * Runs the splash scenes up to their change to "Main" and checks the timing, the progress bar and
 * the objects that have to live on afterwards. The delayed splash waits in real time while its bar
 * counts game time, so the tests run it both with the clock stopped and at normal speed. Most
 * tests end with the same check of the kept objects, made once "Main" is active.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/ads/ad_manager.h"
#include "game/navigation/splaash.h"
#include "game/navigation/splash_script.h"
#include "game/social/gpg_manager.h"
#include "scenes/navigation/navigation_scenes.h"

namespace {

// The real splashes before a stand-in "Main".
engine::SceneList splashScenes() {
  engine::SceneList list;
  list.add("Splash", scenes::buildSplashScene);
  list.add("Main", [](engine::World& w) { w.createObject("MainRoot"); });
  list.add("ImmediateSplash", scenes::buildImmediateSplashScene);
  return list;
}

// Call it once "Main" is loaded: "Main" itself creates just "MainRoot", so whatever is found here
// has survived the change of scene.
void expectRunObjectsKept(engine::Harness& h) {
  engine::SceneObject* music = h.world().find("music");
  ASSERT_NE(music, nullptr);
  auto* source = music->getComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->group, engine::AudioGroup::Music);
  EXPECT_NE(Ostrel::AdManager::Instance(h.world()).get(), nullptr);
  EXPECT_NE(h.world().find("RewardManager"), nullptr);
  EXPECT_NE(h.world().find("GPGManager"), nullptr);
}

TEST(Splash, LoadsMainAfterSixRealSecondsEvenAtTimeScaleZero) {
  engine::Harness h(splashScenes());
  ASSERT_TRUE(h.load("Splash"));
  h.world().setTimeScale(0);
  h.waitReal(5.9);
  EXPECT_EQ(h.scene(), "Splash");
  EXPECT_EQ(h.text("ProgressText"), "0%");  // the bar counts game time
  h.waitReal(0.2);
  EXPECT_EQ(h.scene(), "Main");
  expectRunObjectsKept(h);
  // The splash's own object, unlike the music and the managers, must go with its scene.
  EXPECT_EQ(h.world().find("SplashScript"), nullptr);
}

TEST(Splash, TheBarReachesAboutSixtyPercentAsTheLoadStartsAndTheScreenStaysAwake) {
  engine::Harness h(splashScenes());
  ASSERT_TRUE(h.load("Splash"));
  h.frames(1);
  EXPECT_EQ(game::SplashScript::instance.get(), h.world().findComponent<game::SplashScript>());
  h.waitReal(5.9);
  // At 10 points per second, 5.9 seconds and the one frame before them give 59%. The load starts
  // at six seconds, so the bar never gets near 100%.
  EXPECT_EQ(h.text("ProgressText"), "59%");
  EXPECT_FALSE(h.world().service<engine::Renderer>()->screenSleepAllowed());
  h.waitReal(0.2);
  EXPECT_EQ(h.scene(), "Main");
  expectRunObjectsKept(h);
}

TEST(Splash, TheImmediateVariantLoadsMainAtOnceAndKeepsTheMusic) {
  engine::Harness h(splashScenes());
  ASSERT_TRUE(h.load("ImmediateSplash"));
  // A single frame is enough, as this variant has no delay.
  h.frames(1);
  EXPECT_EQ(h.scene(), "Main");
  expectRunObjectsKept(h);
  EXPECT_EQ(game::Splaash::instance.get(), nullptr);  // gone with its scene
}

}  // namespace

namespace {

TEST(Splash, ASecondSplashKeepsOneMusicTrackAndOneOfEachRunObject) {
  engine::Harness h(splashScenes());
  ASSERT_TRUE(h.load("Splash"));
  // 6.2 seconds take the game past the six-second delay and into "Main".
  h.waitReal(6.2);
  ASSERT_TRUE(h.load("Splash"));  // the simple selection screen's Back comes here again
  h.waitReal(6.2);
  ASSERT_EQ(h.scene(), "Main");
  // Counts over all objects, since find() returns one match and would not reveal a duplicate.
  const auto named = [&h](std::string_view name) {
    int n = 0;
    for (const engine::SceneObject* o : h.world().objects())
      if (o->name() == name) ++n;
    return n;
  };
  // The second splash scene is built like the first, so without a check for existing objects there
  // would be two of each.
  EXPECT_EQ(named("music"), 1);
  EXPECT_EQ(named("GPGManager"), 1);
  EXPECT_EQ(named("RewardManager"), 1);
  expectRunObjectsKept(h);
}

}  // namespace
