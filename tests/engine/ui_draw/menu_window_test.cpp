// A small menu drawn over the 3D view in a real window, assembled as the windowed runtime does
// (window, GL renderer, input, UI and render systems, then the UI painter), captured to PNG and
// checked pixel by pixel at the reference size and at a phone-like 2400x1080.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/png_io.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "engine/input/input_event.h"
#include "engine/ui_draw/debug_overlay.h"
#include "engine/ui_draw/ui_drawing.h"
#include "engine/window/window_system.h"
#include "support/gl_display.h"
#include "test_pictures.h"

namespace engine {
namespace {

using ui::Layout;

// The windowed runtime's systems, in its order, without audio and physics.
struct WindowedWorld {
  // The world owns the systems added to it, so the raw pointers below are good just as long as
  // this member lives. They stay null when open() fails before reaching them.
  World world;
  std::shared_ptr<Renderer> renderer;
  WindowSystem* windowSystem = nullptr;
  RenderSystem* renderSystem = nullptr;
  UiDrawing* drawing = nullptr;

  // Builds everything in dependency order: the renderer needs the window, the render system needs
  // the renderer, and the UI drawing needs the render system and the window. On failure it returns
  // false with the reason in error, and the object is then only partly set up.
  bool open(int width, int height, std::string& error) {
    std::unique_ptr<Window> window = Window::create({.title = "ui draw", .width = width, .height = height,
                                                     .resizable = false, .vsync = false}, error);
    if (!window) return false;
    renderer = createGlRenderer(*window, error);
    if (!renderer) return false;
    world.setService(std::make_shared<RenderSettings>());
    UiSystem::install(world).setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    // The same InputSystem is both a service and the source for InputFrameSystem, so a test can
    // push events through the service and have the next frame pick them up.
    auto input = std::make_shared<InputSystem>();
    world.setService(input);
    // The window moves into the system here and the local pointer is empty from now on, so later
    // code reaches the window through windowSystem.
    windowSystem = &static_cast<WindowSystem&>(world.addSystem(std::make_unique<WindowSystem>(std::move(window))));
    world.addSystem(std::make_unique<InputFrameSystem>(input));
    world.setService<Renderer>(renderer);
    // The callbacks below capture this plain pointer by value instead of this, so they depend on
    // the window system and not on where the WindowedWorld sits.
    WindowSystem* ws = windowSystem;
    renderSystem = &static_cast<RenderSystem&>(world.addSystem(std::make_unique<RenderSystem>(
        *renderer,
        [ws](int& w, int& h) {
          // Asked again at each call, so the render system gets the current size in framebuffer
          // pixels and not the one requested at opening.
          const WindowSize s = ws->window().drawableSize();
          w = s.width;
          h = s.height;
        },
        [ws] { ws->window().swap(); })));
    if (!installUiDrawing(world, *renderSystem, windowSystem->window())) {
      error = "no UI drawing";
      return false;
    }
    // The service is looked up after the install has succeeded, since the install is what provides
    // the drawing.
    drawing = world.service<UiDrawing>();
    return true;
  }

  // Writes the picture to a PNG and reads it back, so the checks see what is in the file. A
  // failure is recorded here and an empty Bitmap returned, which checkMenu refuses before it reads
  // any pixel.
  Bitmap capture(const std::string& name) {
    const std::string path = test_support::screenshotDir() + name;
    EXPECT_TRUE(renderSystem->captureNow(world, path));
    std::string error;
    std::optional<Bitmap> shot = readPng(path, error);
    EXPECT_TRUE(shot) << error;
    return shot ? *shot : Bitmap();
  }
};

// An alpha of 0.96 leaves the background a weight of 4%, about 10 of 255 levels at most with plain
// blending. That stays inside the default tolerance of 30 in looksLike.
constexpr Color kPanel{0.10f, 0.13f, 0.24f, 0.96f};
constexpr Color kGreen{0.16f, 0.74f, 0.36f, 1};
constexpr Color kTrack{0.04f, 0.05f, 0.10f, 0.85f};
constexpr Color kNitro{1.0f, 0.55f, 0.10f, 1};
constexpr Color kGauge{0.20f, 0.85f, 1.0f, 1};

// Pointers to the scene objects whose screen rectangles checkMenu samples. They own nothing and
// are valid while the world lives.
struct Menu {
  SceneObject* panel;
  SceneObject* title;
  SceneObject* bar;
  SceneObject* gauge;
  SceneObject* strip;
  SceneObject* star0;
  SceneObject* play;
};

// Builds one level tile, anchored at the left and centred in height, x units along the parent. An
// open tile gets its number and three stars, two of them gold; a locked one gets a single disc in
// the middle.
SceneObject& tile(SceneObject& parent, int number, float x, bool locked) {
  Image& back = ui::makePanel(parent, "Level" + std::to_string(number), Layout::at({0, 0.5f}, {120, 120}, {x, 0}),
                              locked ? Color{0.22f, 0.25f, 0.36f, 1} : Color{0.24f, 0.50f, 0.96f, 1}, 18);
  SceneObject& o = back.gameObject();
  if (locked) {
    ui::makeImage(o, "Lock", Layout::centered({64, 64}), test_pictures::disc("lock", {0.85f, 0.65f, 0.2f, 1}));
  } else {
    ui::makeText(o, "Number", Layout::fill(0, 26, 0, 0), std::to_string(number),
                 {44, Color::white(), TextAlignment::MiddleCenter, true, TextEffect::Shadow});
    // The offsets come out as -30, 0 and 30, which centres the row of stars on the tile.
    for (int s = 0; s < 3; ++s)
      ui::makeImage(o, "Star" + std::to_string(s), Layout::at({0.5f, 0}, {28, 28}, {static_cast<float>(s - 1) * 30, 10}),
                    s < 2 ? test_pictures::disc("star", {1, 0.8f, 0.1f, 1}) : test_pictures::disc("empty star", {0.1f, 0.11f, 0.17f, 0.55f}));
  }
  return o;
}

Menu buildMenu(World& world) {
  Canvas& canvas = ui::makeCanvas(world, "MenuCanvas");
  SceneObject& root = canvas.gameObject();
  ui::makePanel(root, "Dim", Layout::fill(), {0, 0, 0, 0.25f});

  // Every pointer starts as null and is set as its object is made, so one forgotten below shows up
  // as null and not as garbage.
  Menu m{};
  Image& panel = ui::makePanel(root, "LevelPanel", Layout::centered({820, 560}), kPanel, 32);
  m.panel = &panel.gameObject();
  SceneObject& p = *m.panel;
  m.title = &ui::makeText(p, "Title", Layout::at({0.5f, 1}, {700, 80}, {0, -22}), "SELECT LEVEL",
                          {58, Color::white(), TextAlignment::MiddleCenter, true, TextEffect::Outline})
                 .gameObject();
  ui::makeText(p, "Subtitle", Layout::at({0.5f, 1}, {700, 40}, {0, -96}), "Stunt levels 1-15  ·  3 stars to unlock the next",
               {24, {0.75f, 0.82f, 1, 1}, TextAlignment::MiddleCenter, false, TextEffect::None});

  // The stars sit at -64, 0 and 64 around the panel's middle. The first two are gold and the third
  // is empty.
  for (int s = 0; s < 3; ++s) {
    SceneObject& star = ui::makeImage(p, "starsprite" + std::to_string(s),
                                      Layout::at({0.5f, 1}, {54, 54}, {static_cast<float>(s - 1) * 64, -136}),
                                      s < 2 ? test_pictures::disc("star", {1, 0.8f, 0.1f, 1}) : test_pictures::disc("empty star", {0.1f, 0.11f, 0.17f, 0.55f}))
                            .gameObject();
    // One gold star is enough for the colour check, so the first is remembered.
    if (s == 0) m.star0 = &star;
  }

  // The content is longer than the 740 units on show, so the clip has something to cut. The last
  // of the eight tiles starts at 14 + 7 * 136 = 966 and ends at 1086, leaving the same gap of 14
  // at the end as at the start.
  ScrollRect& strip = ui::makeScrollStrip(p, "LevelStrip", Layout::at({0.5f, 0.5f}, {740, 140}, {0, 10}),
                                          {.horizontal = true, .contentLength = 1100, .background = kTrack});
  m.strip = &strip.gameObject();
  // Tiles from the fourth on are locked. The sixth spans 694 to 814 and so crosses the strip's
  // right edge at 740; checkMenu relies on that tile being there and being locked.
  for (int i = 0; i < 8; ++i) tile(strip.content()->gameObject(), i + 1, 14 + 136.0f * static_cast<float>(i), i >= 3);

  // A nitro bar: a dark track with a rounded orange fill.
  ui::makePanel(p, "NitroTrack", Layout::at({0, 0}, {420, 34}, {60, 150}), kTrack, 17);
  // The fill has the same rectangle and radius as the track, and the fill amount alone decides how
  // much shows: 0.65 * 420 = 273 units from the left.
  Image& fill = ui::makePanel(p, "NitroFill", Layout::at({0, 0}, {420, 34}, {60, 150}), kNitro, 17);
  fill.setImageType(ImageType::Filled);
  fill.setFillMethod(FillMethod::Horizontal);
  fill.setFillAmount(0.65f);
  m.bar = &fill.gameObject();
  ui::makeImage(p, "NitroIcon", Layout::at({0, 0}, {48, 48}, {8, 143}), test_pictures::disc("flame", {1, 0.45f, 0.1f, 1}));
  ui::makeText(p, "NitroLabel", Layout::at({0, 0}, {420, 34}, {60, 150}), "NITRO 65%",
               {20, Color::white(), TextAlignment::MiddleCenter, true, TextEffect::Shadow});

  // A round gauge: dark disc, radial fill, inner disc, value.
  ui::makeImage(p, "GaugeBack", Layout::at({1, 0}, {150, 150}, {-60, 30}), test_pictures::disc("circle", Color::white()), kTrack);
  Image& gauge = ui::makeImage(p, "Gauge", Layout::at({1, 0}, {150, 150}, {-60, 30}), test_pictures::disc("circle", Color::white()), kGauge);
  gauge.setImageType(ImageType::Filled);
  gauge.setFillMethod(FillMethod::Radial360);
  // Origin 2 starts the sweep at the top. With 0.72 it runs 259 degrees clockwise, past the right
  // (90) and the bottom (180) but short of the upper left (315).
  gauge.setFillOrigin(2);
  gauge.setFillAmount(0.72f);
  m.gauge = &gauge.gameObject();
  // The offsets keep the two discs concentric: 60 + 150 / 2 and 79 + 112 / 2 both give 135 from
  // the right, and 30 + 75 and 49 + 56 both give 105 from the bottom. What stays visible of the
  // gauge is a ring about 19 units wide.
  ui::makeImage(p, "GaugeInner", Layout::at({1, 0}, {112, 112}, {-79, 49}), test_pictures::disc("circle", Color::white()), kPanel);
  ui::makeText(p, "GaugeValue", Layout::at({1, 0}, {112, 112}, {-79, 49}), "72",
               {40, Color::white(), TextAlignment::MiddleCenter, true, TextEffect::None});

  ui::ButtonStyle green;
  green.color = kGreen;
  green.cornerRadius = 30;
  green.label = {34, Color::white(), TextAlignment::MiddleCenter, true, TextEffect::Shadow};
  m.play = &ui::makeButton(p, "Play", Layout::at({0, 0}, {240, 74}, {60, 40}), "PLAY", green).gameObject();

  ui::ButtonStyle round;
  round.color = {0.95f, 0.35f, 0.30f, 1};
  // Half of the button's 74 units, which makes it a full circle.
  round.cornerRadius = 37;
  Button& back = ui::makeButton(p, "Back", Layout::at({0, 0}, {74, 74}, {316, 40}), "", round);
  ui::makeImage(back.gameObject(), "Icon", Layout::centered({40, 40}), test_pictures::disc("icon", Color::white()));
  back.press();  // drawn pressed: tinted and a little smaller

  // The coin counter in the upper-right corner of the screen.
  ui::makePanel(root, "CoinBox", Layout::at({1, 1}, {230, 60}, {-24, -20}), {0, 0, 0, 0.45f}, 30);
  // The coin is 52 high in a box of 60 and starts 4 lower, so it has 4 units above and below. Box,
  // coin and number share the upper-right anchor and therefore move together when the screen size
  // changes.
  ui::makeImage(root, "Coin", Layout::at({1, 1}, {52, 52}, {-196, -24}), test_pictures::disc("counter icon", {1, 0.85f, 0.3f, 1}));
  ui::makeText(root, "coinText", Layout::at({1, 1}, {160, 60}, {-36, -20}), "12,500",
               {32, {1, 0.9f, 0.35f, 1}, TextAlignment::MiddleRight, true, TextEffect::Outline});
  return m;
}

// Framebuffer rows are top first; UI rectangles are bottom-up.
Pixel at(const Bitmap& b, Vec2 ui) {
  // Clamping makes a point on the far edge read the last pixel instead of one outside the bitmap:
  // x = 1280 in a picture 1280 wide reads column 1279.
  const int x = std::clamp(static_cast<int>(ui.x), 0, b.width() - 1);
  // Turns the y axis over: in a picture 720 high, y = 0 reads row 719 and y = 719 reads row 0.
  const int y = std::clamp(b.height() - 1 - static_cast<int>(ui.y), 0, b.height() - 1);
  return b.at(x, y);
}

// The object must have a RectTransform, as the result is dereferenced unchecked. The rectangle is
// used directly as framebuffer pixels, which holds while the screen size given to the UI equals
// the framebuffer size.
Rect screenRect(const SceneObject& o) { return o.getComponent<RectTransform>()->screenRect(); }

// Pixels in the rectangle that are close to white (text) and close to a colour.
struct Counts {
  int whitish = 0;
  int near = 0;
  int total = 0;
};
// Visits each whole pixel from the lower left up to, but not including, the far edges. An empty
// rectangle gives a total of 0.
Counts count(const Bitmap& b, const Rect& r, Color colour) {
  Counts c;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
      const Pixel p = at(b, {static_cast<float>(x), static_cast<float>(y)});
      ++c.total;
      // All three channels must be high, so a bright but tinted colour such as the gold of the
      // stars does not pass for text.
      if (p.r > 225 && p.g > 225 && p.b > 225) ++c.whitish;
      const int dr = p.r - static_cast<int>(colour.r * 255), dg = p.g - static_cast<int>(colour.g * 255),
                dbl = p.b - static_cast<int>(colour.b * 255);
      // The distance is taken over the three channels together. A pixel off by 17 in each is near
      // (867 < 900), while one off by 20 in each is not (1200), although looksLike would accept
      // it.
      if (dr * dr + dg * dg + dbl * dbl < 30 * 30) ++c.near;
    }
  return c;
}

// Tests each channel by itself and strictly: with the default, a difference of 29 passes and 30
// does not. Alpha is not compared.
bool looksLike(Pixel p, Color c, int tolerance = 30) {
  return std::abs(p.r - static_cast<int>(c.r * 255)) < tolerance && std::abs(p.g - static_cast<int>(c.g * 255)) < tolerance &&
         std::abs(p.b - static_cast<int>(c.b * 255)) < tolerance;
}

// A separate void function, because a failing ASSERT returns from the function it stands in. Later
// code in the calling test still runs. The label tells in each message which window size failed.
void checkMenu(const Bitmap& shot, const Menu& m, const std::string& label) {
  ASSERT_FALSE(shot.empty()) << label;
  // The title's white letters on the panel colour, and plenty of both.
  const Rect title = screenRect(*m.title);
  // The limits are shares of the counted pixels, so they hold at either window size. At the
  // reference size the title box has 700 * 80 = 56000 pixels, which asks for more than 4666 white
  // ones and 18666 in the panel colour.
  const Counts t = count(shot, title, kPanel);
  EXPECT_GT(t.whitish, t.total / 12) << label << ": the title's letters are missing";
  EXPECT_GT(t.near, t.total / 3) << label << ": the panel does not show around the title";

  // The panel just inside its lower-middle edge, where nothing else draws.
  const Rect panel = screenRect(*m.panel);
  // Three hundredths of 560 is about 17 units up, below the buttons, which start at 40.
  EXPECT_TRUE(looksLike(at(shot, {panel.center().x, panel.y + panel.height * 0.03f}), kPanel)) << label;
  // Beyond the panel's rounded corner the dimmed 3D view shows, not the panel.
  EXPECT_FALSE(looksLike(at(shot, {panel.x + 2, panel.y + 2}), kPanel, 12)) << label << ": the corner is not rounded";

  // The nitro bar: filled at a third, empty at nine tenths.
  const Rect bar = screenRect(*m.bar);
  // With the fill ending at 273 units, the first point at 0.3 * 420 = 126 is inside it and the
  // second at 378 is well past it.
  EXPECT_TRUE(looksLike(at(shot, {bar.x + bar.width * 0.3f, bar.y + bar.height * 0.2f}), kNitro)) << label;
  EXPECT_FALSE(looksLike(at(shot, {bar.x + bar.width * 0.9f, bar.y + bar.height * 0.5f}), kNitro)) << label;

  // The gauge fills clockwise from the top through 72%: the right side and the bottom are lit,
  // the upper left (the last quarter of the turn) shows the dark track.
  const Rect g = screenRect(*m.gauge);
  const Vec2 c = g.center();
  // The radius must land in the visible ring: 0.44 * 150 = 66 units, between the edge of the inner
  // disc at about 55 and that of the gauge at about 73.
  const float r = g.width * 0.44f;
  EXPECT_TRUE(looksLike(at(shot, {c.x + r, c.y}), kGauge)) << label << ": gauge right";
  EXPECT_TRUE(looksLike(at(shot, {c.x, c.y - r}), kGauge)) << label << ": gauge bottom";
  EXPECT_FALSE(looksLike(at(shot, {c.x - r * 0.7f, c.y + r * 0.7f}), kGauge)) << label << ": gauge upper left";

  // A filled star is gold.
  const Pixel star = at(shot, screenRect(*m.star0).center());
  // The star is drawn as roughly 255, 204, 25, so the limits leave plenty of room while still
  // ruling out the dark empty star.
  EXPECT_GT(star.r, 200) << label;
  EXPECT_GT(star.g, 150) << label;
  EXPECT_LT(star.b, 120) << label;

  // The level strip clips its tiles: just past its right edge the panel shows again.
  const Rect strip = screenRect(*m.strip);
  // Without the clip the sixth tile would go on to 814 and cover this point, 3 pixels past the
  // edge at 740.
  EXPECT_TRUE(looksLike(at(shot, {strip.xMax() + 3, strip.center().y}), kPanel)) << label << ": tiles leak out of the strip";
  // A height of 0.15 * 140 = 21 units is inside the tile, which starts at 10, and below the lock
  // disc, which starts at 38, so the bare tile colour shows.
  EXPECT_TRUE(looksLike(at(shot, {strip.xMax() - 3, strip.y + strip.height * 0.15f}), {0.22f, 0.25f, 0.36f, 1}, 40))
      << label << ": a locked tile reaches the strip's edge";

  // The green button with its white label.
  const Counts play = count(shot, screenRect(*m.play), kGreen);
  // Shares again, for the same reason as with the title: the label may hide part of the green, but
  // a third must remain.
  EXPECT_GT(play.near, play.total / 3) << label;
  EXPECT_GT(play.whitish, play.total / 40) << label;
}

class MenuWindow : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuWindow, DrawsTheMenuCrisplyAtThisSize) {
  SKYRAMP_NEEDS_DISPLAY("2400x1080x24");
  const auto [width, height] = GetParam();
  WindowedWorld w;
  std::string error;
  ASSERT_TRUE(w.open(width, height, error)) << error;
  const Menu menu = buildMenu(w.world);
  // A fixed step of a sixtieth of a second, not a measured time, keeps the captured picture
  // independent of how fast the machine is.
  w.world.frame(1.0 / 60);
  w.world.frame(1.0 / 60);
  const WindowSize fb = w.windowSystem->window().drawableSize();
  // The pixel checks use UI rectangles as bitmap positions, so a framebuffer of another size than
  // requested would make them sample the wrong places. The test stops here in that case.
  ASSERT_EQ(fb, (WindowSize{width, height}));

  const std::string label = std::to_string(width) + "x" + std::to_string(height);
  const Bitmap shot = w.capture("ui_menu_" + label + ".png");
  checkMenu(shot, menu, label);
  EXPECT_LT(w.drawing->stats().drawCalls, 40) << "the menu should batch into few draw calls";
  // The menu uses seven differently named discs, so at least five sprite textures is a cautious
  // lower limit.
  EXPECT_GT(w.drawing->stats().spriteTextures, 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuWindow, ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}),
                         [](const auto& size) {
                           // Names the cases 1280x720 and 2400x1080. GoogleTest accepts just
                           // letters, digits and underscores here, so the separator has to be a
                           // letter.
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

TEST(OverlayWindow, TheDebugOverlayDrawsOnTop) {
  SKYRAMP_NEEDS_DISPLAY("2400x1080x24");
  WindowedWorld w;
  std::string error;
  ASSERT_TRUE(w.open(1280, 720, error)) << error;
  // The returned pointers are not needed, as this test compares two captures of the same menu
  // instead of sampling its parts.
  buildMenu(w.world);
  // F3 shows the debug overlay over everything: a darker panel with light lines, top left.
  w.world.frame(1.0 / 60);
  // Has to be taken before the key goes down, since it is the reference for what the overlay
  // darkens.
  const Bitmap before = w.capture("ui_debug_before.png");
  InputSystem* input = w.world.service<InputSystem>();
  // Press and release go into separate frames, so that one frame sees the key down and the next
  // sees it let go.
  input->push(InputEvent::keyDown(Key::F3));
  w.world.frame(1.0 / 60);
  input->push(InputEvent::keyUp(Key::F3));
  w.world.frame(1.0 / 60);
  // The key is already up here, so the overlay has to stay on after the release.
  ASSERT_TRUE(DebugOverlay::install(w.world).visible());
  const Bitmap after = w.capture("ui_debug_overlay.png");
  int darker = 0, light = 0, total = 0;
  // These are bitmap coordinates, with row 0 at the top, and not UI ones. The area is 280 by 100,
  // so total ends at 28000.
  for (int y = 20; y < 120; ++y)
    for (int x = 20; x < 300; ++x, ++total) {
      const Pixel a = after.at(x, y), b = before.at(x, y);
      // The margin of 90 is over the sum of three channels, an average of 30 each: where the sum
      // was 300 it must now be below 210.
      if (a.r + a.g + a.b + 90 < b.r + b.g + b.b) ++darker;
      if (a.r > 200 && a.g > 200 && a.b > 200) ++light;
    }
  EXPECT_GT(darker, total / 2) << "no debug panel";
  EXPECT_GT(light, 100) << "no text in the debug overlay";
}

}  // namespace
}  // namespace engine
