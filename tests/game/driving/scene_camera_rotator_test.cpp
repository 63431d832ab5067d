// The intro fly-around: the hand-over after the intro's whole seconds, the overlay's pulse, the
// canvas looked up again, and the intro camera's flight along the level's camera path.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/driving/scene_camera_rotator.h"
#include "support/level_fixture.h"
#include "scenes/track/intro_camera_path.h"

namespace {

using level_test::LevelGame;
using level_test::LevelSetup;

std::shared_ptr<LevelSetup> intro(int seconds) {
  auto s = std::make_shared<LevelSetup>();
  s->introSeconds = seconds;
  return s;
}

// Keeps a reference to the game, so it must not outlive it. Every answer is looked up again on
// each call, which lets one Intro be used both before and after the hand-over.
struct Intro {
  LevelGame& g;
  // The intro counts as running for as long as its camera object exists, so the hand-over must
  // destroy that object and not merely hide it.
  bool running() { return g.h.world().findIncludingInactive("IntroCamera") != nullptr; }
  bool chaseCameraOn() {
    // Reads the camera's own enabled flag, including on an inactive object, because the chase
    // camera has to exist during the intro while switched off.
    return g.h.world().findIncludingInactive("drivekitCamera")->getComponent<engine::Camera>()->enabled();
  }
  bool canvasShown() { return g.h.active("DrivekitCanvas") == true; }
  float overlayAlpha() {
    return g.h.world().findIncludingInactive("IntroOverlay")->getComponent<engine::Graphic>()->color().a;
  }
};

TEST(IntroCamera, ATimerOfZeroHandsOverInTheFirstFrame) {
  LevelGame g(intro(0));
  ASSERT_TRUE(g.h.load("LevelsScene"));
  // The hand-over is done by an update, so even a timer of zero needs this one frame.
  g.h.frames(1);
  Intro i{g};
  EXPECT_FALSE(i.running());
  EXPECT_TRUE(i.canvasShown());
  EXPECT_TRUE(i.chaseCameraOn());
}

TEST(IntroCamera, ThreeSecondsOfGameTimeThenTheChaseCameraAndTheCanvas) {
  LevelGame g(intro(3));
  ASSERT_TRUE(g.h.load("LevelsScene"));
  g.h.frames(1);
  Intro i{g};
  EXPECT_TRUE(i.running());
  EXPECT_FALSE(i.canvasShown());
  EXPECT_FALSE(i.chaseCameraOn());
  EXPECT_EQ(engine::Camera::current(g.h.world())->gameObject().name(), "IntroCamera");
  // A pause stops the countdown.
  g.h.world().setTimeScale(0);
  // Five real seconds would be more than the whole intro if the countdown ran on real time.
  g.h.waitReal(5);
  EXPECT_TRUE(i.running());
  g.h.world().setTimeScale(1);
  // The two waits bracket the end: at 2.9 seconds the intro must still run, and at 3.05 it must be
  // over.
  g.h.waitGame(2.9);
  EXPECT_TRUE(i.running());
  g.h.waitGame(0.15);
  EXPECT_FALSE(i.running());
  EXPECT_TRUE(i.canvasShown());
  EXPECT_TRUE(i.chaseCameraOn());
  EXPECT_EQ(engine::Camera::current(g.h.world())->gameObject().name(), "drivekitCamera");
}

TEST(IntroCamera, TheOverlayFadesOutThenBackInFromTheFourthSecond) {
  // Eight seconds keep the intro alive past the last reading at 6.5 seconds, since the overlay is
  // only meaningful while it runs.
  LevelGame g(intro(8));
  ASSERT_TRUE(g.h.load("LevelsScene"));
  g.h.frames(1);
  Intro i{g};
  g.h.waitGame(0.5);
  // The overlay fades from opaque to clear during the first second, so half a second in it is at
  // about 0.5.
  EXPECT_NEAR(i.overlayAlpha(), 0.5f, 0.05f);
  g.h.waitGame(1.5);
  EXPECT_LT(i.overlayAlpha(), 0.03f);
  g.h.waitGame(1.9);  // 3.9 s: still hidden
  EXPECT_LT(i.overlayAlpha(), 0.03f);
  g.h.waitGame(0.6);  // 4.5 s: half way back
  EXPECT_NEAR(i.overlayAlpha(), 0.5f, 0.1f);
  g.h.waitGame(1);
  // 5.5 seconds in: the fade back took the fifth second, and the overlay now stays opaque until it
  // fades again.
  EXPECT_GT(i.overlayAlpha(), 0.95f);
  g.h.waitGame(1);  // 6.5 s: fading out again
  EXPECT_LT(i.overlayAlpha(), 0.6f);
}

TEST(IntroCamera, ACanvasRecreatedDuringTheIntroIsTheOneShownAtTheHandOver) {
  LevelGame g(intro(2));
  ASSERT_TRUE(g.h.load("LevelsScene"));
  g.h.frames(1);
  engine::World& w = g.h.world();
  w.destroy(*w.findIncludingInactive("DrivekitCanvas"));
  g.h.frames(1);
  engine::SceneObject& replacement = w.createObject("ReplacementCanvas");
  // The replacement has the tag but not the old object's name, so it can only be picked up through
  // its tag.
  replacement.setTag("DrivekitCanvas");
  g.h.frames(1);
  // Hidden only after a frame in which it was active and could be found. Since it starts the wait
  // hidden, the final check proves that the hand-over switched it on.
  replacement.setActive(false);
  g.h.waitGame(2.1);
  EXPECT_TRUE(replacement.activeInHierarchy());
}

TEST(IntroCamera, ATimerThatIsNotWholeIsRoundedUpWithAnError) {
  LevelGame g(intro(0));
  g.h.world().createObject("Probe");  // keeps the log quiet until here
  ASSERT_TRUE(g.h.load("LevelsScene"));
  engine::SceneObject* cam = g.h.world().findIncludingInactive("IntroCamera");
  ASSERT_NE(cam, nullptr);
  // Set after loading but before the first frame, because the timer is checked when the component
  // first runs.
  cam->getComponent<game::SceneCameraRotator>()->timer = 1.5f;
  // Takes away what was logged during loading, so that the search below looks at messages from the
  // next frame on.
  g.h.takeLog();
  g.h.frames(1);
  EXPECT_TRUE(g.h.logSink().contains("SceneCameraRotator: timer 1.500000 is not a whole number of seconds; rounded up"));
  Intro i{g};
  // 1.9 seconds is past the 1.5 that was set, so a still running intro shows the rounding up to 2.
  // The further 0.2 takes it just beyond that.
  g.h.waitGame(1.9);
  EXPECT_TRUE(i.running());
  g.h.waitGame(0.2);
  EXPECT_FALSE(i.running());
  EXPECT_TRUE(i.canvasShown());
}

TEST(IntroCamera, TheCameraFliesAlongTheLevelsPathToItsLastPoint) {
  LevelGame g(intro(4));
  ASSERT_TRUE(g.h.load("LevelsScene"));
  engine::SceneObject* level = g.h.world().findIncludingInactive("Level1");
  ASSERT_NE(level, nullptr);
  // Added before the first frame so that the path is in place when the intro camera starts looking
  // for one.
  auto& path = level->addComponent<scenes::IntroCameraPath>();
  // Each point is a camera position followed by the spot it looks at. Three points make two legs,
  // so in a four second intro the middle one is reached at two seconds.
  path.points = {{{-30, 20, 0}, {0, 0, 0}}, {{30, 25, 100}, {0, 0, 150}}, {{0, 40, 250}, {0, 0, 280}}};
  g.h.frames(1);
  engine::SceneObject* cam = g.h.world().find("IntroCamera");
  ASSERT_NE(cam, nullptr);
  EXPECT_LT(engine::distance(cam->transform().position(), {-30, 20, 0}), 1.0f);
  g.h.waitGame(2);
  EXPECT_LT(engine::distance(cam->transform().position(), {30, 25, 100}), 3.0f);
  // Stops at 3.9 seconds, just short of the end, because the hand-over at four seconds destroys
  // the camera that is read here.
  g.h.waitGame(1.9);
  EXPECT_LT(engine::distance(cam->transform().position(), {0, 40, 250}), 3.0f);
  const engine::Vec3 looking = cam->transform().forward();
  // Both vectors have length one, so a dot product above 0.99 means the camera points within about
  // 8 degrees of the last look-at spot.
  EXPECT_GT(engine::dot(looking, engine::normalize(engine::Vec3{0, 0, 280} - cam->transform().position())), 0.99f);
}

}  // namespace
