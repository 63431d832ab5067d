#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// The level strip: a 1000-unit-wide window on 15 buttons spread over 3000 units.
class ScrollTest : public UiTest {
 protected:
  ScrollRect& strip = ui::makeScrollStrip(root, "strip", ui::Layout::centered({1000, 200}),
                                          {true, 3000, "container", Color::clear()});
  RectTransform& content = *strip.content();
  ClickLog clicks;
  std::vector<Button*> levels;

  void SetUp() override {
    for (int i = 0; i < 15; ++i) {
      const ui::Layout at{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * 200 + 25, 0}, {150, 150}};
      levels.push_back(&ui::makeButton(content.gameObject(), "level" + std::to_string(i), at, ""));
      clicks.listen(*levels.back());
    }
  }
  float scrollX() const { return content.anchoredPosition().x; }
  // Drags by dx pixels in steps, one frame per step, and lets go.
  void drag(Vec2 from, float dx, int steps = 6) {
    ui.pointerDown(0, from);
    frame();
    for (int i = 1; i <= steps; ++i) {
      ui.pointerMove(0, {from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y});
      frame();
    }
    ui.pointerUp(0, {from.x + dx, from.y});
  }
  // Frames until the strip stops (or the limit); returns how many it took.
  int settle(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      const float before = scrollX();
      frame();
      if (scrollX() == before && strip.velocity() == Vec2{}) return i;
    }
    return limit;
  }
};

TEST_F(ScrollTest, DragScrollsTheContentWithoutClickingAndInertiaStops) {
  const Vec2 start = centerOf(levels[1]->gameObject());
  ui.pointerDown(0, start);
  ui.pointerMove(0, {start.x - 6, start.y});
  EXPECT_TRUE(levels[1]->isPressed());  // within the drag threshold it is still a press
  ui.pointerMove(0, {start.x - 60, start.y});
  EXPECT_FALSE(levels[1]->isPressed());
  EXPECT_FLOAT_EQ(scrollX(), -60);  // the content follows the finger from where it went down
  ui.pointerUp(0, {start.x - 60, start.y});
  EXPECT_TRUE(clicks.names.empty());

  settle();
  const float rest = scrollX();
  drag(centerOf(levels[3]->gameObject()), -300);
  EXPECT_FLOAT_EQ(scrollX(), rest - 300);
  frame();
  EXPECT_LT(scrollX(), rest - 300);  // it glides on after the finger lifts
  EXPECT_LT(settle(), 600);
  const float stopped = scrollX();
  frames(30);
  EXPECT_EQ(scrollX(), stopped);
  EXPECT_GE(stopped, -2000);  // still within the strip
  EXPECT_TRUE(clicks.names.empty());
}

TEST_F(ScrollTest, TapOnAStripButtonClicksIt) {
  tap(centerOf(levels[2]->gameObject()));
  EXPECT_EQ(clicks.names, (std::vector<std::string>{"level2"}));
  EXPECT_EQ(scrollX(), 0);
}

TEST_F(ScrollTest, PulledPastTheEdgeItStretchesAndSpringsBack) {
  const Vec2 start = centerOf(levels[0]->gameObject());
  ui.pointerDown(0, start);
  ui.pointerMove(0, {start.x + 400, start.y});
  EXPECT_GT(scrollX(), 0);
  EXPECT_LT(scrollX(), 400);  // rubber: less than the finger moved
  ui.pointerUp(0, {start.x + 400, start.y});
  settle();
  EXPECT_NEAR(scrollX(), 0, 0.01f);

  // Flung hard to the far end, it comes to rest at the last page.
  drag(centerOf(levels[4]->gameObject()), -900, 3);
  settle();
  EXPECT_NEAR(scrollX(), -2000, 0.01f);
}

TEST_F(ScrollTest, ButtonsOutsideTheWindowAreClippedAway) {
  // level7 starts at 1425, beyond the strip's right edge (at 1140 on screen).
  const Vec2 hidden = centerOf(levels[7]->gameObject());
  EXPECT_GT(hidden.x, 1140);
  EXPECT_EQ(ui.hitTest(hidden), nullptr);
  // Scrolled into view it can be tapped.
  content.setAnchoredPosition({-800, 0});
  tap(centerOf(levels[7]->gameObject()));
  EXPECT_EQ(clicks.names, (std::vector<std::string>{"level7"}));
}

TEST_F(ScrollTest, ARestoredPositionStaysAndAFingerCatchesAGlide) {
  content.setAnchoredPosition({-824.82343f, 0});
  frames(30);
  EXPECT_FLOAT_EQ(scrollX(), -824.82343f);

  strip.setVelocity({-2000, 0});
  frame();
  const Vec2 at = centerOf(levels[6]->gameObject());
  ui.pointerDown(0, at);
  EXPECT_EQ(strip.velocity(), Vec2{});
  const float caught = scrollX();
  frames(10);
  EXPECT_EQ(scrollX(), caught);
  ui.pointerUp(0, at);
}

}  // namespace
}  // namespace ui_test
