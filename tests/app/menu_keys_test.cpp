// Every screen of a new player's way by the keyboard and pad alone: the arrows move a focus
// that only reaches what a finger could tap, Enter or A presses it, Esc or B goes back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/dev_tools.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "scenes/game_scenes.h"

namespace {

using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;

class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    tools_ = app::installDevTools(h_.world());
    input_ = h_.world().service<engine::InputSystem>();
    ASSERT_NE(input_, nullptr);
    input_->push(InputEvent::gamepadConnected(1));
    h_.frames(1);
  }

  void tap(Key k) {
    input_->push(InputEvent::keyDown(k));
    h_.frames(1);
    input_->push(InputEvent::keyUp(k));
    h_.frames(1);
  }
  void tap(GamepadButton b) {
    input_->push(InputEvent::gamepadButtonDown(1, b));
    h_.frames(1);
    input_->push(InputEvent::gamepadButtonUp(1, b));
    h_.frames(1);
  }

  engine::UiFocus& focus() { return h_.world().system<engine::UiSystem>()->focus(); }
  std::string focusedName() {
    const engine::Selectable* s = focus().focused();
    return s != nullptr && focus().shown() ? s->gameObject().name() : std::string("(none)");
  }

  // As a player looking at the screen would: arrows towards the button, up or down to its row and
  // then along it, until it has the focus.
  // Fails when the arrows cannot reach it.
  void focusOn(const std::string& name, bool pad = false) {
    engine::SceneObject* target = h_.world().find(name);
    ASSERT_NE(target, nullptr) << name << " is not shown";
    const engine::Rect goal = target->getComponent<engine::RectTransform>()->screenRect();
    if (!focus().shown()) tap(Key::Down);
    for (int step = 0; step < 40 && focusedName() != name; ++step) {
      const engine::Selectable* at = focus().focused();
      ASSERT_NE(at, nullptr);
      const engine::Vec2 from = at->gameObject().getComponent<engine::RectTransform>()->screenRect().center();
      const float dx = goal.center().x - from.x, dy = goal.center().y - from.y;
      // To the target's row first, then along it.
      const bool horizontal = std::fabs(dy) <= goal.height / 2;
      const std::string before = focusedName();
      const auto move = [&](bool alongX) {
        if (pad)
          tap(alongX ? (dx > 0 ? GamepadButton::DpadRight : GamepadButton::DpadLeft)
                     : (dy > 0 ? GamepadButton::DpadUp : GamepadButton::DpadDown));
        else
          tap(alongX ? (dx > 0 ? Key::Right : Key::Left) : (dy > 0 ? Key::Up : Key::Down));
      };
      move(horizontal);
      if (focusedName() == before && std::fabs(horizontal ? dy : dx) > 1) move(!horizontal);
      ASSERT_NE(focusedName(), before) << "the arrows are stuck on " << before << " on the way to " << name;
    }
    ASSERT_EQ(focusedName(), name);
  }
  void choose(const std::string& name, bool pad = false) {
    focusOn(name, pad);
    if (pad) tap(GamepadButton::A);
    else tap(Key::Return);
  }

  engine::Harness h_{scenes::gameScenes()};
  std::shared_ptr<app::DevTools> tools_;
  engine::InputSystem* input_ = nullptr;
};

TEST_F(MenuKeys, ANewPlayerReachesTheSettingsTheGarageAndALevelByKeysAlone) {
  ASSERT_TRUE(h_.load("#0"));
  h_.waitReal(7);
  ASSERT_EQ(h_.scene(), "Main");
  h_.waitReal(1);
  choose("StateOK");  // the welcome card
  h_.waitReal(1);

  choose("Setting");
  EXPECT_EQ(h_.active("_settingPanel"), true);
  // The panel takes the arrows alone: the main screen below is out of reach.
  choose("QualityDown");
  EXPECT_EQ(h_.active("lowHigh0"), true);
  choose("Options");
  choose("OptionFrameCap");
  EXPECT_EQ(h_.text("OptionFrameCapValue"), "120 FPS");
  choose("Controls");
  EXPECT_EQ(h_.active("ControlsPanel"), true);
  // Esc closes one panel at a time, the top one first.
  tap(Key::Escape);
  EXPECT_EQ(h_.active("ControlsPanel"), false);
  EXPECT_EQ(h_.active("OptionsPanel"), true);
  tap(Key::Escape);
  EXPECT_EQ(h_.active("OptionsPanel"), false);
  tap(Key::Escape);
  EXPECT_EQ(h_.active("_settingPanel"), false);

  choose("Play");
  h_.waitReal(1);
  EXPECT_EQ(h_.active("CarBg"), true) << "the garage";
  choose("nextbtn", true);
  h_.waitReal(4);
  ASSERT_EQ(h_.scene(), "ModeSelection");
  h_.waitReal(1.5);
  choose("Racing", true);
  h_.waitReal(5);
  ASSERT_EQ(h_.scene(), "LevelSelction");
  h_.waitReal(1);
  choose("levels0");
  h_.waitReal(4);
  EXPECT_EQ(h_.scene(), "LevelsScene");
}

TEST_F(MenuKeys, EscAndBGoBackAndTheMainScreenAsksBeforeQuitting) {
  h_.prefs().setInt("TutStates", 16);  // no tutorial card over the screen
  ASSERT_TRUE(h_.load("ModeSelection"));
  h_.waitReal(1);
  tap(GamepadButton::B);
  h_.waitReal(1);
  EXPECT_EQ(h_.scene(), "Main");
  h_.waitReal(1);
  tap(Key::Escape);
  EXPECT_EQ(h_.active("_exitPanel"), true);
  choose("No");
  EXPECT_EQ(h_.active("_exitPanel"), false);
}

TEST_F(MenuKeys, TheArrowsDriveInALevelAndOnlyThePausePanelTakesThem) {
  h_.prefs().setInt("TutStates", 16);
  ASSERT_TRUE(h_.load("LevelsScene"));
  h_.waitReal(8);
  tap(Key::Up);
  tap(Key::Return);
  EXPECT_EQ(focusedName(), "(none)") << "the driving screen keeps its keys";
  tap(Key::Escape);
  h_.waitReal(3.5);
  ASSERT_EQ(h_.active("pausPanel"), true);
  choose("Resume");
  EXPECT_EQ(h_.active("pausPanel"), false);
}

TEST_F(MenuKeys, TheFocusScrollsTheLevelStripAndTheWheelScrollsItToo) {
  h_.prefs().setInt("TutStates", 16);
  h_.prefs().setInt("SelectedLevel", 0);  // else the first-run values lock them again
  h_.prefs().setInt("Unlock", 14);
  ASSERT_TRUE(h_.load("LevelSelction"));
  h_.waitReal(1);
  engine::SceneObject* strip = h_.world().find("LevelStrip");
  ASSERT_NE(strip, nullptr);
  const auto first = h_.rect("levels0");
  ASSERT_TRUE(first.has_value());
  focusOn("levels14");
  const auto last = h_.rect("levels14");
  const auto view = h_.rect("LevelStrip");
  ASSERT_TRUE(last && view);
  EXPECT_GE(last->x, view->x - 1) << "the focused card is scrolled into view";
  EXPECT_LE(last->x + last->width, view->x + view->width + 1);
  const float before = h_.rect("levels0")->x;
  input_->push(InputEvent::mouseMove({view->x + view->width / 2, view->y + view->height / 2}, {}));
  input_->push(InputEvent::mouseWheel(3));
  h_.frames(2);
  EXPECT_GT(h_.rect("levels0")->x, before) << "the wheel scrolls back towards the first card";
}

}  // namespace
