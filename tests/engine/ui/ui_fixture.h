#pragma once
// A fresh world with a UI system and one root canvas on the reference resolution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint_command.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

namespace ui_test {

using namespace engine;  // NOLINT(google-build-using-namespace): test brevity

class UiTest : public ::testing::Test {
 protected:
  World world;
  UiSystem& ui = UiSystem::install(world);
  Canvas& canvas = ui::makeCanvas(world, "Canvas");
  SceneObject& root = canvas.gameObject();

  void frame(double seconds = 1.0 / 60) { world.frame(seconds); }
  void frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) world.frame(seconds);
  }
  // Centre of an object on screen.
  static Vec2 centerOf(const SceneObject& o) { return o.getComponent<RectTransform>()->screenRect().center(); }
  void tap(Vec2 at, int pointer = 0) {
    ui.pointerDown(pointer, at);
    ui.pointerUp(pointer, at);
  }
  // Names of the objects that painted, in paint order, one entry per command.
  std::vector<std::string> paintedSources() {
    std::vector<PaintCommand> list;
    ui.paint(list);
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.source);
    return out;
  }
};

// Counts clicks and remembers which button each came from.
struct ClickLog {
  std::vector<std::string> names;
  void listen(Button& b) {
    b.onClick.addListener([this](Button& pressed) { names.push_back(pressed.gameObject().name()); });
  }
};

}  // namespace ui_test
