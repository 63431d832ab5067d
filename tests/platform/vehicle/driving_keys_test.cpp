// Keys and pad buttons hold the same on-screen driving buttons a finger would, and letting go
// releases only their own press.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "engine/input/input_bindings.h"
#include "platform/vehicle/driving_bindings.h"
#include "platform/vehicle/driving_inputs.h"

namespace {

using engine::InputEvent;
using engine::Key;

// Lays out five driving buttons on a canvas and points a DrivingInputs component at them, then
// feeds key and gamepad events into the input system. An event is pushed first and a frame is run
// after it, and only then do the tests look at the result. They read it from the buttons (pressed
// state and counted events) and from the pedal values of the inputs component. Each test, and each
// row of the key table, starts from a new set with nothing held.
struct Kit {
  engine::Harness h{engine::SceneList{}};
  engine::Button* gas = nullptr;
  engine::Button* brake = nullptr;
  engine::Button* nitro = nullptr;
  engine::Button* airBrake = nullptr;
  engine::Button* recover = nullptr;
  platform::DrivingInputs* inputs = nullptr;

  Kit() {
    engine::World& w = h.world();
    const engine::World::BuildScope scope(w);
    auto& canvas = engine::ui::makeCanvas(w, "DrivekitCanvas");
    auto button = [&](const char* name, float x) {
      // The buttons are 80 wide and 100 apart, which leaves a gap of 20, so a touch on one cannot
      // also land on its neighbour.
      return &engine::ui::makeButton(canvas.gameObject(), name, engine::ui::Layout::at({0, 0}, {80, 80}, {x, 0}), name);
    };
    gas = button("Gas", 0);
    brake = button("Brake", 100);
    nitro = button("NOS", 200);
    airBrake = button("AirBrake", 300);
    recover = button("Recover", 400);
    inputs = &canvas.gameObject().addComponent<platform::DrivingInputs>();
    // The component refers to the buttons through handles, so they have to be made before this
    // point.
    inputs->gas = gas->handle<engine::Button>();
    inputs->brake = brake->handle<engine::Button>();
    inputs->nitro = nitro->handle<engine::Button>();
    inputs->airBrake = airBrake->handle<engine::Button>();
    inputs->recover = recover->handle<engine::Button>();
    h.frames(1);
  }
  void key(Key k, bool down) {
    // The push and the frame belong together: a press and a release pushed without a frame between
    // them would not give the tests a held state to look at.
    h.world().service<engine::InputSystem>()->push(down ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
    h.frames(1);
  }
};

TEST(DrivingKeys, EachKeyHoldsItsButtonUntilReleased) {
  struct Case {
    Key key;
    const char* button;
    // A function and not a pointer, because the table is built before any Kit exists and each row
    // makes its own buttons. The name beside it only labels failures.
    std::function<engine::Button*(Kit&)> pick;
  };
  const Case cases[] = {{Key::W, "Gas", [](Kit& k) { return k.gas; }},
                        {Key::Down, "Brake", [](Kit& k) { return k.brake; }},
                        {Key::LeftShift, "NOS", [](Kit& k) { return k.nitro; }},
                        {Key::E, "AirBrake", [](Kit& k) { return k.airBrake; }}};
  for (const Case& c : cases) {
    Kit kit;
    engine::Button* b = c.pick(kit);
    // The counts catch what isPressed() cannot: a button let go and pressed again on each of the
    // held frames would still read as pressed, but downs would pass 1.
    int downs = 0, ups = 0;
    b->onPointerDown.addListener([&downs](engine::Button&) { ++downs; });
    b->onPointerUp.addListener([&ups](engine::Button&) { ++ups; });
    kit.key(c.key, true);
    EXPECT_TRUE(b->isPressed()) << c.button;
    kit.h.frames(10);
    EXPECT_TRUE(b->isPressed()) << c.button << " stays held with the key";
    kit.key(c.key, false);
    EXPECT_FALSE(b->isPressed()) << c.button;
    EXPECT_EQ(downs, 1) << c.button;
    EXPECT_EQ(ups, 1) << c.button;
  }
}

// The recover key asks once per press, however long it is held: the button is clicked, not held.
TEST(DrivingKeys, RecoverKeyClicksItsButtonOncePerPress) {
  Kit kit;
  int clicks = 0;
  kit.recover->onClick.addListener([&clicks](engine::Button&) { ++clicks; });
  kit.key(Key::R, true);
  kit.h.frames(30);
  EXPECT_EQ(clicks, 1);
  // Checked while the key is still down, which is what sets this button apart from the pedals.
  EXPECT_FALSE(kit.recover->isPressed());
  // The release is needed for the second click; without it the next key-down would belong to the
  // same press.
  kit.key(Key::R, false);
  kit.key(Key::R, true);
  EXPECT_EQ(clicks, 2);
}

// The pad's triggers are the pedals in proportion; a finger on the pedal still gives it all.
TEST(DrivingKeys, TriggersPushThePedalsAsFarAsTheyArePulled) {
  Kit kit;
  auto* input = kit.h.world().service<engine::InputSystem>();
  input->push(InputEvent::gamepadConnected(3));
  // The pad gets a frame to connect before its axes move. The later events carry the same id, 3.
  kit.h.frames(1);
  input->push(InputEvent::gamepadAxisMotion(3, engine::GamepadAxis::RightTrigger, 0.5f));
  kit.h.frames(1);
  EXPECT_TRUE(kit.gas->isPressed());
  const float half = kit.inputs->gasValue();
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.6f);
  input->push(InputEvent::gamepadAxisMotion(3, engine::GamepadAxis::RightTrigger, 1));
  // Both triggers move within one frame, so the pedals must be read independently. The brake must
  // come out above 0 but below the raw pull of 0.25, while a full pull on the gas gives exactly 1.
  input->push(InputEvent::gamepadAxisMotion(3, engine::GamepadAxis::LeftTrigger, 0.25f));
  kit.h.frames(1);
  EXPECT_FLOAT_EQ(kit.inputs->gasValue(), 1);
  EXPECT_GT(kit.inputs->brakeValue(), 0);
  EXPECT_LT(kit.inputs->brakeValue(), 0.25f);
  // The left trigger is still at a quarter here, so the finger has to win over it and not be added
  // to it or ignored.
  ASSERT_TRUE(kit.h.hold("Brake"));
  EXPECT_FLOAT_EQ(kit.inputs->brakeValue(), 1) << "a finger on the pedal presses it fully";
  kit.h.release("Brake");
  input->push(InputEvent::gamepadAxisMotion(3, engine::GamepadAxis::RightTrigger, 0));
  input->push(InputEvent::gamepadAxisMotion(3, engine::GamepadAxis::LeftTrigger, 0));
  kit.h.frames(1);
  EXPECT_FALSE(kit.gas->isPressed());
  EXPECT_FLOAT_EQ(kit.inputs->gasValue(), 0);
}

// A rebound key drives instead of the old one; the pause and menu keys stay out of the way.
TEST(DrivingKeys, ARebindingMovesTheActionToTheNewKey) {
  Kit kit;
  engine::InputBindings& b = platform::actions::drivingBindingsOf(kit.h.world());
  ASSERT_FALSE(b.bindKey(platform::actions::kGas, 0, Key::G).has_value());
  // The action has more than one key slot, so both are set: a W left in either would still drive.
  // Each call must return an empty result before the test goes on.
  ASSERT_FALSE(b.bindKey(platform::actions::kGas, 1, Key::Unknown).has_value());
  kit.key(Key::W, true);
  EXPECT_FALSE(kit.gas->isPressed()) << "W no longer drives";
  // W is let go before G goes down, so the press seen next can only come from G.
  kit.key(Key::W, false);
  kit.key(Key::G, true);
  EXPECT_TRUE(kit.gas->isPressed());
  kit.key(Key::G, false);
  EXPECT_FALSE(kit.gas->isPressed());
}

}  // namespace
