// The on-screen driving controls are for touch players: hidden for the keyboard and pads, back at
// the first touch on the driving area, and the drive hint names the controls of the input in use.
// Hidden, they still drive the car: keys, pads, scripts and a finger on a hidden pedal.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/driving/touch_controls.h"
#include "support/level_session.h"

namespace {

using game::DrivingInput;
using game::TouchControls;
using level_session::Map;
using level_session::Session;

float controlsAlpha(Session& s) { return s.world().find("TouchControls")->getComponent<engine::CanvasGroup>()->alpha(); }

engine::Vec2 centreOf(Session& s, const char* name) {
  const engine::Rect r = *s.harness().rect(name);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void push(Session& s, const engine::InputEvent& e) { s.world().service<engine::InputSystem>()->push(e); }

void tap(Session& s, engine::Vec2 at) {
  s.harness().touchDown(7, at.x, at.y);
  s.harness().frames(2);
  s.harness().touchUp(7, at.x, at.y);
  s.harness().frames(1);
}

// A level run on the first level's tutorial step, so the drive hint is up.
struct TutorialRun {
  TutorialRun() : s(Map::Racing, 0) {
    TouchControls::inUse = DrivingInput::Keyboard;  // a desktop session starts on the keyboard
    s.harness().prefs().setInt(game::profile::kTutStates, 6);
    EXPECT_TRUE(s.harness().load("LevelsScene"));
    s.harness().frames(2);
    s.untilControl();
  }
  std::string hint() { return *s.harness().text("TutorialDriveHintText"); }
  Session s;
};

TEST(TouchControls, EachInputShowsOrHidesTheControlsAndNamesItsOwnInTheHint) {
  TutorialRun run;
  Session& s = run.s;
  EXPECT_EQ(s.harness().active("TutorialDriveHint"), true);
  EXPECT_EQ(controlsAlpha(s), 0.0f) << "a desktop starts on the keyboard";
  EXPECT_EQ(run.hint().rfind("Hold W or Up", 0), 0u) << run.hint();

  struct Step {
    const char* what;
    std::function<void(Session&)> act;
    float alpha;
    const char* hintStart;
  };
  const Step steps[] = {
      {"a touch on the road", [](Session& on) { tap(on, {640, 420}); }, 1, "Hold GAS"},
      {"the W key", [](Session& on) {
         push(on, engine::InputEvent::keyDown(engine::Key::W));
         on.harness().frames(2);
         push(on, engine::InputEvent::keyUp(engine::Key::W));
         on.harness().frames(1);
       }, 0, "Hold W or Up"},
      {"a click on the hidden gas pedal", [](Session& on) { tap(on, centreOf(on, "Gas")); }, 1, "Hold GAS"},
      {"the pad's A button", [](Session& on) {
         push(on, engine::InputEvent::gamepadConnected(0));
         push(on, engine::InputEvent::gamepadButtonDown(0, engine::GamepadButton::A));
         on.harness().frames(2);
         push(on, engine::InputEvent::gamepadButtonUp(0, engine::GamepadButton::A));
         on.harness().frames(1);
       }, 0, "Hold A"},
      {"a tap on the pause button", [](Session& on) { tap(on, centreOf(on, "Paus")); }, 0, "Hold A"},
  };
  for (const Step& step : steps) {
    step.act(s);
    EXPECT_EQ(controlsAlpha(s), step.alpha) << step.what;
    EXPECT_EQ(run.hint().rfind(step.hintStart, 0), 0u) << step.what << ": " << run.hint();
  }
}

TEST(TouchControls, HiddenControlsStillDriveTheCar) {
  struct Way {
    const char* what;
    std::function<void(Session&)> holdGas;
  };
  const Way ways[] = {
      {"a script's hold", [](Session& s) { ASSERT_TRUE(s.harness().hold("Gas")); }},
      {"the Up key", [](Session& s) { push(s, engine::InputEvent::keyDown(engine::Key::Up)); }},
      {"a finger on the hidden pedal", [](Session& s) {
         const engine::Vec2 at = centreOf(s, "Gas");
         s.harness().touchDown(3, at.x, at.y);
       }},
  };
  for (const Way& way : ways) {
    TutorialRun run;
    way.holdGas(run.s);
    run.s.harness().waitGame(2);
    EXPECT_GT(run.s.car()->currentSpeed(), 30.0f) << way.what;
  }
}

}  // namespace
