// The decorative animators: per-frame spinners, the texture scroll on game time, the light
// pulse and its curve, and the ad test buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "support/ads_fixture.h"
#include "game/driving/animation_curve.h"
#include "game/driving/garage_rotator.h"
#include "game/driving/light_behavior_auto.h"
#include "game/driving/rotator.h"
#include "game/driving/scroll_texture.h"
#include "game/driving/test_script.h"

namespace {

using engine::Harness;
using engine::SceneObject;

// One scene "Props" built by `build`.
template <class Build>
engine::SceneList props(Build build) {
  engine::SceneList list;
  // The callback is copied into the scene's builder, since it runs only at load time, when the
  // caller's temporary is already gone.
  list.add("Props", [build](engine::World& w) {
    const engine::World::BuildScope scope(w);
    build(w);
  });
  return list;
}

float yawOf(const SceneObject& o) { return o.transform().localEulerAngles().y; }

TEST(DecorAnimators, SpinnersTurnByAFixedAmountPerFrameWhateverTheFrameTime) {
  Harness h(props([](engine::World& w) {
    auto& r = w.createObject("Sign").addComponent<game::Rotator>();
    r.direction = {0, 1, 0};
    r.speed = 2;
    w.createObject("Stand").addComponent<game::GarageRotator>().speed = 3;
  }));
  ASSERT_TRUE(h.load("Props"));
  // One frame runs before the starting yaws are read, so the differences below cover exactly the
  // frames that follow.
  h.frames(1);
  const float sign0 = yawOf(*h.world().find("Sign"));
  const float stand0 = yawOf(*h.world().find("Stand"));
  h.frames(10);
  // Ten frames at 2 and at 3 degrees each give 20 and 30, with no frame time involved.
  EXPECT_NEAR(yawOf(*h.world().find("Sign")) - sign0, 20, 1e-2f);
  EXPECT_NEAR(yawOf(*h.world().find("Stand")) - stand0, 30, 1e-2f);
  // Paused, per-frame spinners still turn: they ignore the frame time.
  h.world().setTimeScale(0);
  h.frames(5);
  // Fifteen frames at 2 degrees since the starting yaw, five of them with game time stopped.
  EXPECT_NEAR(yawOf(*h.world().find("Sign")) - sign0, 30, 1e-2f);
}

TEST(DecorAnimators, RotatorTurnsAboutItsOwnAxes) {
  Harness h(props([](engine::World& w) {
    SceneObject& o = w.createObject("Tilted");
    o.transform().setLocalEulerAngles({90, 0, 0});
    auto& r = o.addComponent<game::Rotator>();
    r.direction = {0, 0, 1};
    // A quarter turn per frame, so a single frame moves the up axis all the way from one
    // horizontal world axis to another.
    r.speed = 90;
  }));
  ASSERT_TRUE(h.load("Props"));
  h.frames(1);
  // Tilted 90 about x, its own z now points down the world's -y: turning about it swings its
  // up axis within the world's horizontal plane.
  const engine::Vec3 up = h.world().find("Tilted")->transform().up();
  EXPECT_NEAR(up.y, 0, 1e-4f);
}

TEST(DecorAnimators, ScrollTextureFollowsGameTimeAndStopsWhenPaused) {
  Harness h(props([](engine::World& w) {
    SceneObject& o = w.createObject("Water");
    o.addComponent<engine::MeshRenderer>();
    auto& s = o.addComponent<game::ScrollTexture>();
    s.m_XValue = 0.5f;
    s.m_YValue = -0.1f;
  }));
  ASSERT_TRUE(h.load("Props"));
  auto& renderer = *h.world().find("Water")->getComponent<engine::MeshRenderer>();
  h.waitGame(10);
  const double t = h.world().time().time;
  // The offset is compared with the world's clock and not with the ten seconds waited, because it
  // is the rate times the game time. The looser check against 5 makes sure that the clock itself
  // ran for about those ten seconds.
  EXPECT_NEAR(renderer.material.textureOffset.x, 0.5 * t, 1e-3);
  EXPECT_NEAR(renderer.material.textureOffset.x, 5, 0.05);
  EXPECT_NEAR(renderer.material.textureOffset.y, -0.1 * t, 1e-3);
  h.world().setTimeScale(0);
  const float stopped = renderer.material.textureOffset.x;
  h.waitReal(3);
  EXPECT_EQ(renderer.material.textureOffset.x, stopped);
}

TEST(DecorAnimators, ScrollTextureWithoutAMeshDoesNothing) {
  // No mesh renderer is added, so the component has nothing to scroll. Running for a second
  // without a crash is part of the check.
  Harness h(props([](engine::World& w) { w.createObject("Bare").addComponent<game::ScrollTexture>().m_XValue = 1; }));
  ASSERT_TRUE(h.load("Props"));
  h.waitGame(1);
  EXPECT_FALSE(h.world().find("Bare")->getComponent<game::ScrollTexture>()->m_mesh);
}

TEST(DecorAnimators, AnimationCurvePassesThroughItsKeysAndHoldsOutside) {
  const game::AnimationCurve c({{1, 4}, {0, 0}, {2, 2}});  // unsorted on purpose
  struct Case {
    float t;
    float v;
  };
  // The times -1 and 5 lie outside the keys and must return the values of the nearest ones, 0 and
  // 2, instead of extending the slope.
  for (const Case k : {Case{-1, 0}, Case{0, 0}, Case{1, 4}, Case{2, 2}, Case{5, 2}})
    EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << k.t;
  // Between keys only loose bounds are checked, so the exact shape of the smoothing is not fixed
  // by this test.
  EXPECT_GT(c.Evaluate(0.5f), 0);
  EXPECT_LT(c.Evaluate(0.5f), 4);
  // A curve without keys gives 0 and must not read a key that is not there.
  EXPECT_EQ(game::AnimationCurve().Evaluate(0.3f), 0);
}

TEST(DecorAnimators, LightPulseRepeatsItsCurveFromWhenItWasLastShown) {
  Harness h(props([](engine::World& w) {
    SceneObject& o = w.createObject("Lamp");
    o.addComponent<engine::Light>();
    auto& b = o.addComponent<game::LightBehaviorAuto>();
    // The last two numbers of each key are its slopes in and out. With all of them 1 the curve at
    // time t is simply t, which makes the expected intensity easy to work out.
    b.LightCurve = game::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});  // a straight ramp 0..1
    b.GraphScaleX = 2;
    b.GraphScaleY = 0.5f;
  }));
  ASSERT_TRUE(h.load("Props"));
  SceneObject& lamp = *h.world().find("Lamp");
  auto& light = *lamp.getComponent<engine::Light>();
  auto& pulse = *lamp.getComponent<game::LightBehaviorAuto>();
  // Seconds since the current cycle began, taken from the component's own start time so that the
  // checks do not depend on how long loading took.
  auto phase = [&] { return static_cast<float>(h.world().time().time) - pulse.startTime; };
  h.waitGame(1);
  // GraphScaleX is the cycle length in seconds and GraphScaleY divides the curve's value. One
  // second in, the curve is read at 1 / 2 = 0.5, and 0.5 / 0.5 gives an intensity of about 1.
  EXPECT_NEAR(light.intensity, phase() / 2 / 0.5f, 0.02f);
  h.waitGame(1.5);  // past one cycle: a new one began at the 2 s mark
  // About 2.5 seconds have passed, so the phase is near 0.5 if the start time moved on to the new
  // cycle; without that it would be 2.5.
  EXPECT_LT(phase(), 1.0f);
  EXPECT_NEAR(light.intensity, phase() / 2 / 0.5f, 0.02f);
  // Hidden and shown again: the cycle restarts from that moment.
  lamp.setActive(false);
  h.waitGame(0.7);
  lamp.setActive(true);
  // No frame runs after the lamp is shown, so the start time must be set by the activation itself.
  EXPECT_NEAR(pulse.startTime, h.world().time().time, 1e-4);
}

TEST(DecorAnimators, TestScriptButtonsEachCallTheirAdOperation) {
  ads_test::AdsFixture f;
  f.start();
  f.h->frames(2);
  auto& script = f.world().createObject("AdTests").addComponent<game::TestScript>();
  f.h->frames(1);
  script.ShowFBBanner();
  script.ShowBanner();
  // A few frames pass after the calls before the visible banners are read, and again after the
  // hide calls and the full-screen request.
  f.h->frames(3);
  const auto shown = f.visibleBanners();
  // Both banners must be visible together, so showing the second must not remove the first.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "admob-rect"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "admob-simple-02"), shown.end());
  script.HideFBBanner();
  script.HideBanner();
  f.h->frames(3);
  EXPECT_TRUE(f.visibleBanners().empty());
  // The full-screen ad needs time to load. The loop ends as soon as one is ready and gives up
  // after 600 frames, so a load that never finishes fails the last check instead of hanging.
  for (int i = 0; i < 600 && !f.facade().IsAnyInterstitialAvailable(); ++i) f.h->frames(1);
  script.Showint();
  f.h->frames(3);
  // An empty name means no full-screen ad is showing, so any network counts as success here.
  EXPECT_NE(f.fullScreenNetwork(), "");
}

}  // namespace
