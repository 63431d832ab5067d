// Actions bound to keys and pad controls: a key belongs to one action at a time, the settings
// file's lists replace whole lists, and the defaults come back on reset.
#include <gtest/gtest.h>

#include "engine/input/input_bindings.h"

namespace {

using engine::ActionBinding;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputBindings;
using engine::Key;
using engine::PadControl;

// Two actions with two keys and one pad control each, and nothing shared between them. Defining
// them leaves the revision at 0, which the refusal test relies on.
InputBindings twoActions() {
  InputBindings b;
  b.define({"gas", "GAS", {Key::Up, Key::W}, {PadControl::of(GamepadAxis::RightTrigger)}});
  b.define({"brake", "BRAKE", {Key::Down, Key::S}, {PadControl::of(GamepadButton::B)}});
  return b;
}

TEST(InputBindings, AKeyOrButtonTakenByAnotherActionIsRefusedWithItsName) {
  InputBindings b = twoActions();
  // A bind returns nothing on success and an action's name on refusal. S belongs to brake, so that
  // name comes back. For an unknown action or a slot past the end, it is the requested action's
  // own name.
  EXPECT_EQ(b.bindKey("gas", 1, Key::S), "brake");
  EXPECT_EQ(b.bindPad("gas", 0, PadControl::of(GamepadButton::B)), "brake");
  EXPECT_EQ(b.find("gas")->keys, (std::vector<Key>{Key::Up, Key::W})) << "a refusal changes nothing";
  EXPECT_EQ(b.revision(), 0u);
  // Its own key again, or a free one, is fine; an unknown action or slot is refused.
  EXPECT_FALSE(b.bindKey("gas", 0, Key::Up).has_value());
  EXPECT_FALSE(b.bindKey("gas", 1, Key::G).has_value());
  EXPECT_EQ(b.find("gas")->keys, (std::vector<Key>{Key::Up, Key::G}));
  EXPECT_EQ(b.bindKey("fly", 0, Key::F), "fly");
  // gas has two keys, in slots 0 and 1, so slot 2 does not exist.
  EXPECT_EQ(b.bindKey("gas", 2, Key::F), "gas");
  EXPECT_GT(b.revision(), 0u);
}

TEST(InputBindings, DefineKeepsABindingAlreadyChangedAndResetBringsTheDefaultsBack) {
  InputBindings b = twoActions();
  ASSERT_FALSE(b.setKeys("gas", {Key::G}).has_value());
  // This later definition changes neither the binding nor the defaults. The key stays G, and the
  // reset brings back Up and W from the first definition, not Up alone.
  b.define({"gas", "GAS", {Key::Up}, {}});
  EXPECT_EQ(b.find("gas")->keys, std::vector<Key>{Key::G});
  EXPECT_FALSE(b.isDefault());
  b.resetToDefaults();
  EXPECT_TRUE(b.isDefault());
  EXPECT_EQ(b.find("gas")->keys, (std::vector<Key>{Key::Up, Key::W}));
}

TEST(InputBindings, TriggersReadInProportionAndButtonsAndKeysReadFull) {
  InputBindings b = twoActions();
  engine::InputState s;
  // A gamepad has to be added before index 0 can be used.
  s.gamepads.push_back({});
  s.gamepads[0].axes[static_cast<std::size_t>(GamepadAxis::RightTrigger)] = 0.25f;
  EXPECT_FLOAT_EQ(b.value(s, "gas"), 0.25f);
  // A quarter pull gives a value but is too little to count as held.
  EXPECT_FALSE(b.held(s, "gas"));
  s.keysHeld.set(static_cast<std::size_t>(Key::W));
  // With W down and the trigger at 0.25 the value is 1, not the sum of 1.25.
  EXPECT_FLOAT_EQ(b.value(s, "gas"), 1);
  s.gamepads[0].held.set(static_cast<std::size_t>(GamepadButton::B));
  // Held and pressed are separate sets, so the test fills both to imitate the frame in which the
  // button goes down.
  s.gamepads[0].pressed.set(static_cast<std::size_t>(GamepadButton::B));
  EXPECT_TRUE(b.held(s, "brake"));
  EXPECT_TRUE(b.pressed(s, "brake"));
  EXPECT_FALSE(b.pressed(s, "gas")) << "W is held, not pressed this frame";
}

TEST(InputBindings, PadControlNamesReadBackAsTheyAreWritten) {
  for (const char* name : {"a", "dpad up", "left shoulder", "right trigger", "start"}) {
    const auto c = engine::padControlFromName(name);
    ASSERT_TRUE(c.has_value()) << name;
    EXPECT_EQ(engine::padControlName(*c), name);
  }
  // Names are matched without regard to case. A stick axis has no name that can be read here, so
  // it gives no control.
  EXPECT_EQ(engine::padControlFromName("Right Trigger"), engine::padControlFromName("right trigger"));
  EXPECT_FALSE(engine::padControlFromName("left stick x").has_value());
}

}  // namespace
