/*
 * Lays out anchored rectangles under a canvas and compares them with hand-worked results in canvas
 * units and in screen pixels. The screen size sets the canvas scale, the scale sets the canvas
 * size in units, and the expected rectangles are computed from that size. Further tests cover
 * nested parents, local scale about a pivot, and conversion between pixels and units. Rectangles
 * are given by their lower-left corner, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace ui_test {
namespace {

// The tolerance absorbs float rounding, since a scale such as 1.677051 rarely gives exact results.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  constexpr float kTolerance = 0.01f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
  EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

// The expectation is a function because the canvas size differs between screens. Its lambdas
// capture nothing, so they convert to a plain function pointer.
struct AnchorCase {
  const char* name;
  ui::Layout layout;
  Rect (*expected)(Vec2 canvas);  // in canvas units, from the canvas size
};

// A brace-built layout lists lower anchor, upper anchor, pivot, position and size delta. The size
// is the anchor span plus the delta. For the bottom band that makes the width c.x - 100, and the
// centred pivot puts the left edge at c.x / 2 - (c.x - 100) / 2 = 50.
const AnchorCase kAnchorCases[] = {
    {"centred", ui::Layout::centered({200, 100}), [](Vec2 c) { return Rect{c.x / 2 - 100, c.y / 2 - 50, 200, 100}; }},
    {"centred, moved", ui::Layout::centered({200, 100}, {30, -40}),
     [](Vec2 c) { return Rect{c.x / 2 - 70, c.y / 2 - 90, 200, 100}; }},
    {"upper-right corner", ui::Layout::at({1, 1}, {100, 50}, {-20, -10}),
     [](Vec2 c) { return Rect{c.x - 120, c.y - 60, 100, 50}; }},
    {"lower-left corner", ui::Layout::at({0, 0}, {100, 50}, {20, 10}), [](Vec2) { return Rect{20, 10, 100, 50}; }},
    {"full stretch with insets", ui::Layout::fill(10, 20, 30, 40),
     [](Vec2 c) { return Rect{10, 20, c.x - 40, c.y - 60}; }},
    {"bottom band", ui::Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-100, 80}},
     [](Vec2 c) { return Rect{50, 0, c.x - 100, 80}; }},
    {"pivot at the corner", ui::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {100, 100}},
     [](Vec2 c) { return Rect{c.x / 2 + 10, c.y / 2 + 10, 100, 100}; }},
    {"right half, pivot right", ui::Layout{{0.5f, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {0, 0}},
     [](Vec2 c) { return Rect{c.x / 2 - 5, 0, c.x / 2, c.y}; }},
};

struct ScreenCase {
  Vec2 pixels;
  float scaleFactor;
};

// 2400x1080 blends the width ratio 1.875 and the height ratio 1.5 halfway in log space.
const ScreenCase kScreens[] = {{{1280, 720}, 1.0f}, {{2400, 1080}, 1.677051f}};

TEST_F(UiTest, AnchoredRectanglesOnPhoneAndDesktopScreens) {
  for (const ScreenCase& screen : kScreens) {
    ui.setScreenSize(screen.pixels);
    // A wrong scale ends the test here, because the pixel expectations below multiply by the
    // table's value.
    ASSERT_NEAR(canvas.scaleFactor(), screen.scaleFactor, 1e-4f);
    const Vec2 size = canvas.size();
    for (const AnchorCase& c : kAnchorCases) {
      auto& rect = ui::makeRect(root, c.name, c.layout);
      const std::string what = std::string(c.name) + " at " + std::to_string(screen.pixels.x);
      expectRect(rect.worldRect(), c.expected(size), what);
      const Rect px = rect.screenRect();
      const Rect units = c.expected(size);
      expectRect(px, {units.x * screen.scaleFactor, units.y * screen.scaleFactor, units.width * screen.scaleFactor,
                      units.height * screen.scaleFactor},
                 what + " in pixels");
      world.destroy(rect.gameObject());
      frame();
    }
  }
}

TEST_F(UiTest, NestedRectanglesFollowTheirParents) {
  for (const ScreenCase& screen : kScreens) {
    ui.setScreenSize(screen.pixels);
    const Vec2 c = canvas.size();
    auto& panel = ui::makeRect(root, "panel", ui::Layout::centered({400, 300}, {100, 0}));
    auto& inner = ui::makeRect(panel.gameObject(), "inner", ui::Layout::fill(10));
    auto& badge = ui::makeRect(inner.gameObject(), "badge", ui::Layout::at({0, 1}, {50, 20}, {5, -5}));
    // A grouping object without a rectangle is see-through.
    SceneObject& group = world.createObject("group", &inner.gameObject());
    auto& grouped = ui::makeRect(group, "grouped", ui::Layout::at({1, 0}, {40, 40}));

    const Rect panelRect{c.x / 2 + 100 - 200, c.y / 2 - 150, 400, 300};
    const Rect innerRect{panelRect.x + 10, panelRect.y + 10, 380, 280};
    expectRect(panel.worldRect(), panelRect, "panel");
    expectRect(inner.worldRect(), innerRect, "inner");
    // Anchored by its upper-left corner, the badge has its top 5 below the parent's top, and its
    // height of 20 puts y at yMax - 25.
    expectRect(badge.worldRect(), {innerRect.x + 5, innerRect.yMax() - 25, 50, 20}, "badge");
    expectRect(grouped.worldRect(), {innerRect.xMax() - 40, innerRect.y, 40, 40}, "grouped");

    // Resizing the parent moves what is anchored to it.
    panel.setSizeDelta({600, 300});
    // The panel widens about its centre, so its left edge is now 300 away from it, and the insets
    // of 10 and 5 add the 15. The height is unchanged, so the earlier innerRect.yMax() still
    // holds.
    expectRect(badge.worldRect(), {c.x / 2 + 100 - 300 + 15, innerRect.yMax() - 25, 50, 20}, "badge after resize");
    world.destroy(panel.gameObject());
    frame();
  }
}

TEST_F(UiTest, LocalScaleShrinksTheSubtreeAboutThePivot) {
  auto& panel = ui::makeRect(root, "panel", ui::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {200, 100}});
  auto& child = ui::makeRect(panel.gameObject(), "child", ui::Layout::at({1, 1}, {20, 20}));
  panel.transform().setLocalScale({0.5f, 0.5f, 1});
  // The pivot (lower-left corner at 740, 460) stays put; everything shrinks towards it.
  expectRect(panel.worldRect(), {740, 460, 100, 50}, "panel");
  // Unscaled, the child's corner lies 200 - 20 = 180 right of the pivot and 100 - 20 = 80 above
  // it; halving gives 90 and 40.
  expectRect(child.worldRect(), {740 + 90, 460 + 40, 10, 10}, "child");
  EXPECT_FLOAT_EQ(panel.size().x, 200);  // the layout size does not change
}

TEST_F(UiTest, CanvasConvertsBetweenPixelsAndUnitsAndRefusesBadSizes) {
  ui.setScreenSize({2560, 1440});
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
  EXPECT_EQ(canvas.screenToCanvas({200, 100}), (Vec2{100, 50}));
  EXPECT_EQ(canvas.canvasToScreen(Vec2{100, 50}), (Vec2{200, 100}));

  // The next screen has a width ratio of 1920 / 1280 = 1.5 and a height ratio of 2, so 1.5 shows
  // that height is ignored.
  canvas.setMatchWidthOrHeight(0);  // width only
  ui.setScreenSize({1920, 1440});
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);

  engine::log::CaptureSink sink;
  // Each refused call logs one error and leaves the former value in place.
  ui.setScreenSize({0, 1080});
  canvas.setReferenceResolution({-1, 720});
  EXPECT_EQ(sink.errorCount(), 2);
  EXPECT_TRUE(sink.contains("not a positive size"));
  EXPECT_EQ(ui.screenSize(), (Vec2{1920, 1440}));
  EXPECT_EQ(canvas.referenceResolution(), (Vec2{1280, 720}));
}

}  // namespace
}  // namespace ui_test
