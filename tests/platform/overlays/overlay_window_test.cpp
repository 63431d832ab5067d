// The overlays in a real window (under xvfb-run when there is no display): a bottom banner over
// a driving screen, then a full-screen test ad that is closed with a tap on its button. The
// PNGs go to $SKYRAMP_SCREENSHOT_DIR when set, to look at.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_io.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui_draw/overlay_layers.h"
#include "platform/overlays/ad_drawing.h"
#include "platform/overlays/sheet_drawing.h"
#include "platform/sprites/sprite_library.h"
#include "support/gl_display.h"
#include "platform/ads_sdk/ad_sdk_services.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/overlays/ad_networks.h"
#include "platform/overlays/service_overlays.h"
#include "platform/vehicle/driving_inputs.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Layout;

// A road under a chase view, and the driving controls as the level screen lays them out.
void buildDriveScreen(engine::World& world) {
  const engine::World::BuildScope scope(world);
  engine::SceneObject& camera = world.createObject("Camera");
  camera.addComponent<engine::Camera>();
  camera.transform().setPosition({0, 3, -8});
  camera.transform().setEulerAngles({12, 0, 0});
  engine::SceneObject& road = world.createObject("Road");
  auto& mesh = road.addComponent<engine::MeshRenderer>();
  mesh.mesh = world.service<engine::Renderer>()->createMesh(engine::mesh::plane({12, 400}, 1, engine::Rgba::hex(0x4a4d55)));

  engine::Canvas& canvas = engine::ui::makeCanvas(world, "DrivekitCanvas", 10);
  engine::SceneObject& d = canvas.gameObject();
  auto& inputs = d.addComponent<platform::DrivingInputs>();
  // Makes a see-through round button with an icon on top: a radius of 75 on a 150-point square
  // gives a full circle. The icon is a child of the button, so it moves with it. The handle is
  // returned for DrivingInputs to keep.
  auto round = [&d](const char* name, Vec2 offset, engine::SpriteRef icon) {
    engine::ui::ButtonStyle style;
    style.color = {1, 1, 1, 0.22f};
    style.cornerRadius = 75;
    engine::Button& b = engine::ui::makeButton(d, name, Layout::at({0, 0}, {150, 150}, offset), "", style);
    engine::ui::makeImage(b.gameObject(), std::string(name) + "Icon", Layout::centered({82, 82}), icon);
    return b.handle<engine::Button>();
  };
  inputs.left = round("Left", {36, 36}, platform::sprites::arrowLeft());
  // The left button ends at 36 + 150 = 186, so starting at 210 leaves a gap of 24 points between
  // the two.
  inputs.right = round("Right", {210, 36}, platform::sprites::arrowRight());
  engine::ui::ButtonStyle brake;
  brake.color = {0.85f, 0.2f, 0.2f, 0.65f};
  brake.cornerRadius = 26;
  // Brake and gas hang from the bottom right corner, so their x offsets are negative and they keep
  // their distance from the right edge at any width.
  inputs.brake = engine::ui::makeButton(d, "Brake", Layout::at({1, 0}, {130, 170}, {-200, 30}), "BRAKE", brake)
                     .handle<engine::Button>();
  engine::ui::ButtonStyle gas;
  // Unlike the other controls this face is fully opaque, so the road behind it cannot tint the
  // green that the window test reads back.
  gas.color = {0.16f, 0.7f, 0.3f, 1};
  gas.cornerRadius = 26;
  inputs.gas =
      engine::ui::makeButton(d, "Gas", Layout::at({1, 0}, {150, 200}, {-36, 30}), "GAS", gas).handle<engine::Button>();
}

engine::SceneList windowScenes() {
  engine::SceneList list;
  list.add("Drive", buildDriveScreen);
  return list;
}

engine::RuntimeOptions windowOptions() {
  // Starts from the headless set-up and turns on only the window, so the rest of the in-memory
  // options stay the same as in the other tests.
  engine::RuntimeOptions o = engine::Harness::headlessInMemory();
  o.headless = false;
  o.title = "overlays";
  return o;
}

// Framebuffer rows are top first; UI points are bottom-up.
engine::Pixel pixelAt(const engine::Bitmap& b, Vec2 ui) {
  // In a 720-high picture the UI point y = 4 is row 720 - 1 - 4 = 715. Fractions are cut off, and
  // the point must lie inside the picture: y = 720 would give row -1. One UI point is taken as one
  // pixel.
  return b.at(static_cast<int>(ui.x), b.height() - 1 - static_cast<int>(ui.y));
}

// Saves the window to a PNG and reads the same file back, so the checks look at what was really
// written.
engine::Bitmap capture(engine::Harness& h, const std::string& name) {
  const std::string path = test_support::screenshotDir() + name;
  EXPECT_TRUE(h.runtime().screenshot(path));
  std::string error;
  std::optional<engine::Bitmap> shot = engine::readPng(path, error);
  EXPECT_TRUE(shot) << error;
  return shot ? *shot : engine::Bitmap(1280, 720);
}

Vec2 centreOf(engine::Harness& h, const char* object) {
  // The object must exist and have a RectTransform, since neither lookup is checked. The result is
  // in screen points, ready for pixelAt.
  return h.world().find(object)->getComponent<engine::RectTransform>()->screenRect().center();
}

TEST(ServiceOverlaysWindow, ABottomBannerBesideTheDrivingControlsThenAFullScreenAdClosedByATap) {
  SKYRAMP_NEEDS_DISPLAY("2400x1080x24");
  engine::Harness h(windowScenes(), windowOptions());
  ASSERT_TRUE(h.runtime().windowed());
  ASSERT_TRUE(h.load("Drive"));
  platform::SimulatedNetworkSettings settings;
  settings.closeButtonSeconds = 3;
  platform::installSimulatedAdSdks(h.world(), {settings, settings});
  platform::ServiceOverlays& overlays = platform::installServiceOverlays(h.world());
  platform::SimulatedAdNetwork& admob = *platform::adNetwork(h.world(), platform::AdNetworkId::AdMob);

  const std::uint64_t banner = admob.addBanner("ca-app-pub-test/banner", platform::BannerSize::Standard,
                                               platform::ScreenPosition::Bottom, {});
  admob.setBannerLoaded(banner, true);
  admob.setBannerVisible(banner, true);
  // The banner's rectangle is known only once the overlay has been drawn, so frames run before it
  // is asked for.
  h.frames(2);
  // The overlay names a banner's button after its id, so the id from addBanner is needed to find
  // it.
  const std::optional<engine::Rect> bannerRect = overlays.buttonRect("AdMob", "Banner" + std::to_string(banner));
  ASSERT_TRUE(bannerRect);
  const engine::Bitmap drive = capture(h, "overlay_banner_drive.png");
  // Eight points in from the right end, at mid-height: a spot on the banner's plain ground instead
  // of on its text.
  const engine::Pixel paper = pixelAt(drive, {bannerRect->xMax() - 8, bannerRect->center().y});
  EXPECT_GT(paper.r, 235);
  EXPECT_GT(paper.b, 235);
  // The button is 200 points high, so 60 above its centre is still on the face but off the label.
  // The face colour has green near 178 and red near 41, well over the margin of 60.
  const engine::Pixel gasFace = pixelAt(drive, centreOf(h, "Gas") + Vec2{0, 60});
  EXPECT_GT(gasFace.g, gasFace.r + 60) << "the gas button is still in sight";
  // One green pixel cannot show that the whole button is free, so the rectangles are compared as
  // well.
  EXPECT_FALSE(bannerRect->overlaps(h.world().find("Gas")->getComponent<engine::RectTransform>()->screenRect()));

  platform::SimulatedAdNetwork::Presentation ad;
  ad.adUnit = "ca-app-pub-test/interstitial";
  ad.closeAfterSeconds = 3;
  ASSERT_TRUE(admob.present(ad, {}));
  // The countdown of 3 seconds runs in real time; waiting 4 leaves a second to spare before the
  // close button is looked up.
  h.waitReal(4);
  const std::optional<engine::Rect> close = overlays.buttonRect("AdMob", "Close");
  ASSERT_TRUE(close);
  const engine::Bitmap full = capture(h, "overlay_fullscreen_ad.png");
  const engine::Pixel overGas = pixelAt(full, centreOf(h, "Gas") + Vec2{0, 60});
  // The ad's dark ground has slightly more blue than green, about 25 against 17, so 17 < 35
  // passes. The gas face, about 178 green and 76 blue, would fail with 178 < 86.
  EXPECT_LT(overGas.g, overGas.b + 10) << "the ad covers the controls";
  // Comparing the button's centre with a point 30 to the left of its edge shows that something is
  // drawn there, whatever its colour.
  EXPECT_NE(pixelAt(full, close->center()), pixelAt(full, {close->x - 30, close->center().y}));

  // The finger goes down and up in different frames, so the button sees a press and then a
  // release, as with a real tap.
  h.touchDown(0, close->center().x, close->center().y);
  h.frames(1);
  h.touchUp(0, close->center().x, close->center().y);
  h.frames(2);
  EXPECT_FALSE(admob.fullScreenShowing());
}

// Each stock drawing through an overlay layer over the driving screen; where it must show.
struct DrawingCase {
  const char* name;
  std::function<void(std::vector<engine::PaintCommand>&, Vec2)> paint;
  std::function<Vec2(Vec2 screen)> probe;  // a point that must show the colour below
  Color colour;
};

std::vector<DrawingCase> drawingCases() {
  using engine::overlayUnit;
  // The probes use fractions of the screen or overlay units, so they follow the drawing's own
  // scale. A change to a drawing's layout or ground colour has to be matched here.
  return {
      {"dialog",
       [](auto& out, Vec2 s) {
         platform::paintDialog(out, s, {"Rate Skyramp", "Would you take a moment to rate the game? It helps us a lot.",
                                        "Rate", "Later"});
       },
       [](Vec2 s) { return Vec2{s.x * 0.5f, s.y * 0.5f}; }, {0.99f, 0.99f, 1, 1}},
      {"sign_in",
       [](auto& out, Vec2 s) {
         // The sheet stands on the bottom edge, so a point 8 units up is in its lower margin,
         // below the text and buttons.
         platform::paintBottomSheet(out, s, {"Sign in to Games", "Save achievements and compare scores with friends.",
                                             "Continue", "Not now", platform::sprites::trophy()});
       },
       [](Vec2 s) { return Vec2{s.x * 0.5f, overlayUnit(s) * 8}; }, {0.99f, 0.99f, 1, 1}},
      {"achievements",
       [](auto& out, Vec2 s) {
         // The probe is 4 units under the top edge, in the dark header. The rows cover a finished
         // entry, two partly done and one not begun.
         platform::paintListScreen(out, s, {"Achievements",
                                            {{"First Flight", "Finish stunt level 1", 1, true},
                                             {"Nitro Junkie", "Use nitro 50 times", 0.46f, false},
                                             {"Collector", "Unlock every car", 0.1f, false},
                                             {"Perfectionist", "Three stars on every level", 0, false}}});
       },
       [](Vec2 s) { return Vec2{s.x * 0.3f, s.y - overlayUnit(s) * 4}; }, {0.12f, 0.14f, 0.19f, 1}},
      {"test_ad",
       [](auto& out, Vec2 s) {
         platform::FullScreenAdLook ad;
         ad.detail = "AdMob  ·  rewarded  ·  test unit";
         ad.rewarded = ad.video = true;
         // A running countdown together with both buttons puts every optional part of the ad on
         // screen at once. The probe stays in the corner, where only the ground should show.
         ad.countdownSeconds = 4.2;
         ad.closeButton = ad.skipButton = true;
         platform::paintFullScreenAd(out, s, ad);
       },
       [](Vec2) { return Vec2{4, 4}; }, {0.06f, 0.07f, 0.10f, 1}},
      {"banner",
       [](auto& out, Vec2 s) {
         platform::paintBanner(out, s,
                               {"Test Ad", "Tamsel  ·  banner  ·  320x50", {320, 50}, platform::BannerAnchor::Bottom});
         // The toast shares the banner's layer and must not cover it. The probe is 120 units right
         // of centre on a banner reaching 160, and 25 up, half of its height.
         platform::paintToast(out, s, "Achievement unlocked: First Flight", true);
       },
       [](Vec2 s) { return Vec2{s.x * 0.5f + overlayUnit(s) * 120, overlayUnit(s) * 25}; }, {0.98f, 0.98f, 0.99f, 1}},
      {"rating",
       [](auto& out, Vec2 s) { platform::paintRatingSheet(out, s, platform::RatingLook{.stars = 4}); },
       [](Vec2 s) { return Vec2{s.x * 0.5f, s.y * 0.5f - overlayUnit(s) * 62}; }, {0.99f, 0.99f, 1, 1}},
  };
}

// Compares red, green and blue on the 0 to 255 scale and ignores alpha. With a tolerance of 12, a
// channel of 0.06 becomes 15 and accepts 4 to 26; a difference of exactly 12 fails.
bool looksLike(engine::Pixel p, Color c, int tolerance) {
  return std::abs(p.r - static_cast<int>(c.r * 255)) < tolerance &&
         std::abs(p.g - static_cast<int>(c.g * 255)) < tolerance &&
         std::abs(p.b - static_cast<int>(c.b * 255)) < tolerance;
}

TEST(ServiceOverlaysWindow, StockDrawingsShowOverTheScreen) {
  SKYRAMP_NEEDS_DISPLAY("2400x1080x24");
  engine::Harness h(windowScenes(), windowOptions());
  ASSERT_TRUE(h.runtime().windowed());
  ASSERT_TRUE(h.load("Drive"));
  // Must equal the window's real size, because the drawings get that size from the layer while the
  // probes get this one.
  const Vec2 screen{1280, 720};
  for (const DrawingCase& c : drawingCases()) {
    // The registration is local to the loop body, so it ends with its own pass and the drawings do
    // not pile up on each other.
    engine::Registration layer = engine::OverlayLayers::install(h.world()).add(c.name, 0, c.paint);
    h.frames(1);
    const engine::Bitmap shot = capture(h, std::string("overlay_drawing_") + c.name + ".png");
    EXPECT_TRUE(looksLike(pixelAt(shot, c.probe(screen)), c.colour, 12)) << c.name;
  }
}

}  // namespace
