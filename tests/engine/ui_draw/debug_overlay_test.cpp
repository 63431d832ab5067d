// The debug overlay's lines and drawing, and the overlay layers' order and lifetime, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_list.h"
#include "engine/core/world.h"
#include "engine/ui_draw/debug_overlay.h"
#include "engine/ui_draw/overlay_layers.h"
#include "engine/ui_draw/paint_commands.h"

namespace engine {
namespace {

// Has no behaviour of its own; it is there to own the delayed calls.
class Waiter : public Component {};

bool hasLine(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class DebugOverlayTest : public ::testing::Test {
 protected:
  World world;
  DebugOverlay& overlay = DebugOverlay::install(world);
};

// The later call is registered first, so the listing must sort by time left and not by order of
// registration.
TEST_F(DebugOverlayTest, ListsFrameTimeObjectsAndPendingCallsSoonestFirst) {
  Waiter& w = world.createObject("Level").addComponent<Waiter>();
  w.invoke("ShowClaimPanel", 2.0f, [] {});
  w.invoke("HideCliamPanel", 0.5f, [] {});
  for (int i = 0; i < 3; ++i) {
    world.frame(0.02);
    overlay.sample(world);
    // The average below must stay at 0.02 in spite of the repeated sample.
    overlay.sample(world);  // a second draw of the same frame is not a frame
  }
  EXPECT_NEAR(overlay.averageFrameSeconds(), 0.02f, 1e-6f);
  const std::vector<std::string> lines = overlay.lines(world);
  EXPECT_TRUE(hasLine(lines, "frame 20.0 ms"));
  EXPECT_TRUE(hasLine(lines, "(50 fps"));
  // Only "Level" is counted, so installing the overlay adds no object to this figure.
  EXPECT_TRUE(hasLine(lines, "objects 1"));
  EXPECT_TRUE(hasLine(lines, "invokes pending: 2"));
  const auto hide = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.find("HideCliamPanel on Level") != std::string::npos; });
  const auto show = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.find("ShowClaimPanel on Level") != std::string::npos; });
  // Both searches must succeed before the iterators are compared and hide is dereferenced.
  ASSERT_NE(hide, lines.end());
  ASSERT_NE(show, lines.end());
  EXPECT_LT(hide, show);
  // Three frames of 0.02 s have passed: 0.5 - 0.06 = 0.44.
  EXPECT_NE(hide->find("in 0.44 s"), std::string::npos) << *hide;
}

TEST_F(DebugOverlayTest, SectionsShowWhileTheirRegistrationLives) {
  int asked = 0;
  {
    // The section lasts as long as this handle, which is dropped at the closing brace.
    Registration ads = overlay.addSection("Ads", [&] {
      ++asked;
      return std::vector<std::string>{"banner: loaded"};
    });
    const std::vector<std::string> lines = overlay.lines(world);
    const auto heading = std::find(lines.begin(), lines.end(), "[Ads]");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(*(heading + 1), "  banner: loaded");
  }
  EXPECT_FALSE(hasLine(overlay.lines(world), "[Ads]"));
  // The callback ran for the first listing alone; the listing after the handle was dropped did not
  // call it.
  EXPECT_EQ(asked, 1);
  // A registration that outlives the overlay does nothing when dropped.
  Registration late;
  {
    DebugOverlay other;
    // Moved into the outer variable, so the handle is still held when this overlay is destroyed.
    late = other.addSection("Late", [] { return std::vector<std::string>{}; });
  }
  late.reset();
  EXPECT_FALSE(late.active());
}

TEST_F(DebugOverlayTest, PaintsOnlyWhenShownAndFitsTheScreen) {
  std::vector<PaintCommand> out;
  overlay.paint(world, out, {1280, 720});
  EXPECT_TRUE(out.empty());
  overlay.toggle();
  // The last screen is far smaller than the others, to test that the panel still stays within the
  // edges.
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{320, 200}}) {
    out.clear();
    overlay.paint(world, out, screen);
    // The background panel and at least two lines of text; stopping here also protects the access
    // to out[0].
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0].kind, PaintKind::Rect);
    const Rect panel = out[0].rect;
    EXPECT_GE(panel.x, 0);
    EXPECT_LE(panel.xMax(), screen.x);
    EXPECT_LE(panel.yMax(), screen.y);
    EXPECT_GE(panel.y, 0);
    for (std::size_t i = 1; i < out.size(); ++i) {
      EXPECT_EQ(out[i].kind, PaintKind::Text);
      EXPECT_GE(out[i].rect.y, panel.y);
    }
  }
}

TEST(OverlayLayers, PaintInOrderAboveAndCloseWhatTheyLeaveOpen) {
  World world;
  OverlayLayers& layers = OverlayLayers::install(world);
  // A second install returns the existing layers instead of replacing them.
  EXPECT_EQ(&OverlayLayers::install(world), &layers);
  std::vector<std::string> order;
  // Added first but with order 200, so it must paint after the ads layer at 100.
  Registration dialog = layers.add("dialog", 200, [&](auto& out, Vec2 screen) {
    order.push_back("dialog");
    paint::rect(out, "dialog", {0, 0, screen.x, screen.y}, Color::black());
  });
  Registration ads = layers.add("ads", 100, [&](auto& out, Vec2) {
    order.push_back("ads");
    paint::pushClip(out, "ads", {0, 0, 10, 10});  // never popped
  });
  // Ties with the dialog at 200, and equal orders paint in the order they were added. It emits no
  // commands.
  Registration toast = layers.add("toast", 200, [&](auto&, Vec2) { order.push_back("toast"); });
  std::vector<PaintCommand> out;
  layers.paint(out, {1280, 720});
  EXPECT_EQ(order, (std::vector<std::string>{"ads", "dialog", "toast"}));
  // The ads clip, the pop added to close it, and the dialog's rectangle. Without that pop, the
  // dialog would be clipped to the 10 by 10 area.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].kind, PaintKind::PopClip);  // closed right after its layer
  EXPECT_EQ(out[2].source, "dialog");

  // Dropping the handle removes that layer and leaves the other two in their order.
  ads.reset();
  order.clear();
  out.clear();
  layers.paint(out, {1280, 720});
  EXPECT_EQ(order, (std::vector<std::string>{"dialog", "toast"}));
  EXPECT_EQ(layers.size(), 2u);
}

}  // namespace
}  // namespace engine
