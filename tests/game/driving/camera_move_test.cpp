// The turntable drag (CameraMove) and the back camera switch (BackCameraView).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "game/driving/back_camera_view.h"
#include "game/driving/camera_move.h"
#include "support/garage_game.h"

namespace {

using engine::SceneObject;
using engine::World;
using game::CameraMove;

// Yaw in -180..180 degrees.
float yawOf(const SceneObject& o) {
  const float y = o.transform().eulerAngles().y;
  // A yaw of 345 becomes -15, so tests can compare with the signed angles the drag works in.
  return y > 180 ? y - 360 : y;
}

struct Rig {
  bool canDrag = true;
  bool isGarage = true;
};

// A camera turned to yaw 200 and pitch 30 with CameraMove, a target "Turntable" and a "Player" car.
engine::SceneList rigScenes(Rig rig) {
  engine::SceneList list;
  // The rig is captured by value because this builder runs when the scene is loaded, after
  // rigScenes has returned and its parameter is gone.
  list.add("Rig", [rig](World& w) {
    const World::BuildScope scope(w);
    SceneObject& table = w.createObject("Turntable");
    SceneObject& car = w.createObject("PlayerCar");
    car.setTag("Player");
    SceneObject& cam = w.createObject("Camera");
    cam.transform().setEulerAngles({30, 200, 0});
    cam.addComponent<engine::Camera>();
    auto& move = cam.addComponent<CameraMove>();
    move.canDrag = rig.canDrag;
    move.isGarage = rig.isGarage;
    move.target = table.handle();
    SceneObject& back = w.createObject("BackCamera");
    back.addComponent<engine::Camera>();
    // Switched on deliberately: the back camera test expects the start to turn the flag off, which
    // could not be seen if it began as false.
    back.addComponent<game::BackCameraView>().isCamera = true;
  });
  return list;
}

struct CameraMoveTest : ::testing::Test {
  void start(Rig rig) {
    h = std::make_unique<engine::Harness>(rigScenes(rig));
    ASSERT_TRUE(h->load("Rig"));
  }
  SceneObject& object(const char* name) { return *h->world().findIncludingInactive(name); }
  CameraMove& move() { return *object("Camera").getComponent<CameraMove>(); }
  // One finger down, then moved by (dx, dy) in the next frame.
  void drag(float dx, float dy) {
    h->touchDown(0, 400, 300);
    // Each touch change gets its own frame, so the move is seen as a difference from the finger's
    // first position. Lifting the finger at the end lets the next drag begin again at (400, 300)
    // without counting the jump back.
    h->frames(1);
    h->touchMove(0, 400 + dx, 300 + dy);
    h->frames(1);
    h->touchUp(0, 400 + dx, 300 + dy);
    h->frames(1);
  }
  std::unique_ptr<engine::Harness> h;
};

TEST_F(CameraMoveTest, RegistersAfterTheStartDelayWithTheStartAngle) {
  start({});
  h->frames(1);
  EXPECT_FALSE(CameraMove::instance);
  EXPECT_NEAR(move().x, 200, 1e-3);  // the camera's own yaw and pitch until the routine ends
  EXPECT_NEAR(move().y, 30, 1e-3);
  h->waitGame(0.3);
  EXPECT_EQ(CameraMove::instance.get(), &move());
  EXPECT_FLOAT_EQ(move().x, -15);
  h->frames(1);
  // The target's yaw is the negative of the kept angle, so -15 shows as 15.
  EXPECT_NEAR(yawOf(object("Turntable")), 15, 1e-3);
}

TEST_F(CameraMoveTest, ATenPixelDragTurnsTheTargetByMinusThirtyFiveDegrees) {
  start({});
  h->waitGame(0.4);
  drag(10, 0);
  // Each pixel is worth 3.5 degrees: -15 + 10 * 3.5 = 20, which takes the target from 15 to -20.
  EXPECT_FLOAT_EQ(move().x, 20);
  EXPECT_NEAR(yawOf(object("Turntable")), -20, 1e-3);
}

TEST_F(CameraMoveTest, VerticalDragsOnlyMoveTheKeptAngleWithinItsLimits) {
  start({});
  h->waitGame(0.4);
  // A vertical pixel is worth 1.5 degrees, and dragging towards smaller y raises the angle: 30 +
  // 15 = 45. The next drag would reach 195 and is held at 80, and the last would reach -220 and is
  // held at 10.
  drag(0, -10);  // y grows by 15
  EXPECT_FLOAT_EQ(move().y, 45);
  drag(0, -100);
  EXPECT_FLOAT_EQ(move().y, 80);
  drag(0, 200);
  EXPECT_FLOAT_EQ(move().y, 10);
  EXPECT_FLOAT_EQ(move().x, -15);
  EXPECT_NEAR(yawOf(object("Turntable")), 15, 1e-3);
  EXPECT_FLOAT_EQ(move().distance, 1.5f);
}

TEST_F(CameraMoveTest, WithoutCanDragNothingIsReadOrTurned) {
  start({.canDrag = false});
  // A yaw that neither the start angle nor a drag would produce, so any write to the target shows.
  // The kept angle still becomes -15, because the start routine runs even when dragging is off.
  object("Turntable").transform().setEulerAngles({0, 33, 0});
  h->waitGame(0.4);
  drag(10, 10);
  EXPECT_FLOAT_EQ(move().x, -15);
  EXPECT_NEAR(yawOf(object("Turntable")), 33, 1e-3);
}

TEST_F(CameraMoveTest, OutsideTheGarageThePlayerCarBecomesTheTarget) {
  start({.isGarage = false});
  h->waitGame(0.4);
  // The rig set the turntable as the target, so this shows that the object tagged Player replaces
  // a target that was already set.
  EXPECT_EQ(move().target.get(), &object("PlayerCar"));
  h->frames(1);
  EXPECT_NEAR(yawOf(object("PlayerCar")), 15, 1e-3);
}

TEST(CameraMoveClamp, WrapsOnceThenClamps) {
  const struct {
    // One full turn at most is added or taken off before clamping. 400 becomes 40, but 800 becomes
    // 440 and not 80, and the wide limits in the last two cases leave that result visible instead
    // of clamping it away.
    float angle, min, max, expected;
  } cases[] = {{45, 10, 80, 45}, {5, 10, 80, 10}, {400, 10, 80, 40}, {-370, -90, 90, -10}, {800, 0, 720, 440},
               {-800, -720, 0, -440}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CameraMove::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(CameraMoveTest, BackCameraIsOffFromTheStartAndFollowsItsFlag) {
  start({});
  h->frames(1);
  auto& view = *object("BackCamera").getComponent<game::BackCameraView>();
  auto& camera = *object("BackCamera").getComponent<engine::Camera>();
  EXPECT_EQ(game::BackCameraView::instance.get(), &view);
  EXPECT_FALSE(view.isCamera);
  EXPECT_FALSE(camera.enabled());
  view.isCamera = true;
  h->frames(1);
  EXPECT_TRUE(camera.enabled());
}

TEST(GarageTurntable, TheShownCarStandsAtFifteenDegreesAndADragTurnsIt) {
  garage_test::GarageGame g;
  g.openGarage();
  // Long enough for the start delay to pass, so that the drag begins from the settled angle of 15.
  g.h.waitGame(1.5);
  const SceneObject& car = *g.standCar();
  EXPECT_NEAR(yawOf(car), 15, 0.01);
  g.h.touchDown(0, 640, 420);
  g.h.frames(1);
  g.h.touchMove(0, 650, 420);
  g.h.frames(1);
  // The same ten pixels as in the rig, so the same turn of -35 degrees.
  EXPECT_NEAR(yawOf(car), -20, 0.01);
  g.h.touchUp(0, 650, 420);
  // The next car keeps the turntable's angle.
  ASSERT_TRUE(g.h.press("Car1"));
  g.h.frames(1);
  // The car is fetched again because the press changes which one is on the stand. It must take
  // over -20 and not start at 15.
  EXPECT_NEAR(yawOf(*g.standCar()), -20, 0.01);
}

}  // namespace
