// Esc presses the screen's pause or back button, as a finger could: never one under a panel.
#include <gtest/gtest.h>

#include <memory>

#include "app/dev_tools.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/testing/harness.h"
#include "scenes/game_scenes.h"

namespace {

// Press and release each get a frame of their own, so the game sees the key go down before it
// comes up.
void pressEscape(engine::Harness& h) {
  auto* input = h.world().service<engine::InputSystem>();
  ASSERT_NE(input, nullptr);
  input->push(engine::InputEvent::keyDown(engine::Key::Escape));
  h.frames(1);
  input->push(engine::InputEvent::keyUp(engine::Key::Escape));
  h.frames(1);
}

TEST(EscapeKey, PausesTheDriveButNotUnderTheGiftHint) {
  engine::Harness h(scenes::gameScenes());
  const std::shared_ptr<app::DevTools> tools = app::installDevTools(h.world());
  ASSERT_TRUE(h.load("FreeMode"));
  h.frames(2);
  // The lookup includes inactive objects because the hint may be hidden at this point.
  engine::SceneObject* hint = h.world().findIncludingInactive("girlPanel");
  ASSERT_NE(hint, nullptr);
  hint->setActive(true);
  h.frames(1);
  pressEscape(h);
  EXPECT_EQ(h.active("pausPanel"), false) << "the gift hint covers the pause button";
  // The second half is the control: with the hint gone the same key press must pause, which shows
  // that the first press was held back by the hint.
  hint->setActive(false);
  h.frames(1);
  pressEscape(h);
  EXPECT_EQ(h.active("pausPanel"), true);
}

}  // namespace
