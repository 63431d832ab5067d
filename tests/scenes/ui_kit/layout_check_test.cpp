// The audit's own checks find what they claim to: a text wider than its box, two buttons on each
// other, a button past the window's edge; and a tidy screen passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "layout_check.h"

namespace {

namespace ui = engine::ui;
using ui::Layout;

engine::SceneList screens() {
  engine::SceneList list;
  list.add("Tidy", [](engine::World& w) {
    engine::SceneObject& c = ui::makeCanvas(w, "Canvas").gameObject();
    ui::makeButton(c, "Left", Layout::at({0, 0}, {200, 80}, {20, 20}), "OK");
    ui::makeButton(c, "Right", Layout::at({1, 0}, {200, 80}, {-20, 20}), "BACK");
  });
  list.add("Broken", [](engine::World& w) {
    engine::SceneObject& c = ui::makeCanvas(w, "Canvas").gameObject();
    ui::makeButton(c, "Wide", Layout::at({0, 0}, {120, 60}, {20, 20}), "A CAPTION FAR TOO LONG FOR ITS BUTTON");
    ui::makeButton(c, "First", Layout::at({0.5f, 0.5f}, {200, 80}, {0, 0}), "");
    // Shifted by 60 and 30 from First at the same size, so the two share 140 by 50 units. First's
    // lower-left probe, 80 left of and 32 below its centre, misses Second, which keeps First among
    // the reachable buttons; a First hidden at every probe would count as out of play and no
    // overlap would be reported.
    ui::makeButton(c, "Second", Layout::at({0.5f, 0.5f}, {200, 80}, {60, 30}), "");
    // Anchored to the window's right edge like Right above, where -20 leaves a margin; +100 pushes
    // it out instead.
    ui::makeButton(c, "Outside", Layout::at({1, 1}, {200, 80}, {100, 0}), "");
  });
  return list;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(LayoutCheck, FindsOverflowOverlapAndButtonsOutsideAndPassesATidyScreen) {
  engine::Harness h(screens());
  ASSERT_TRUE(h.load("Tidy"));
  h.frames(1);
  std::vector<std::string> problems;
  layout_check::check(h, "tidy", problems);
  EXPECT_TRUE(problems.empty()) << joined(problems);

  ASSERT_TRUE(h.load("Broken"));
  h.frames(1);
  // check() appends and nothing clears the list in between, so lines from a failed tidy pass would
  // also be here, told apart by their prefix.
  layout_check::check(h, "broken", problems);
  const std::string all = joined(problems);
  // The first word is the report's own; the second is the name of the object holding the caption.
  EXPECT_NE(all.find("text Text 'A CAPTION FAR TOO LONG"), std::string::npos) << all;
  EXPECT_NE(all.find("buttons First"), std::string::npos) << all;
  EXPECT_NE(all.find("button Outside"), std::string::npos) << all;
}

}  // namespace
