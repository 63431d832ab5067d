/*
 * Checks how queued input events become per-frame state. Each test pushes events into an
 * InputSystem, calls update once per frame and reads the InputState it returns. Fingers, the left
 * mouse button, keys and gamepads share that path. Much of the state, such as phases, presses and
 * mouse axes, holds for a single frame, so the order of the frame calls matters. input.state()
 * reads the latest frame again without starting a new one.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

using E = InputEvent;

class InputSystemTest : public ::testing::Test {
 protected:
  InputSystem input;
  log::CaptureSink log;

  // Pushes the events, then runs one frame.
  const InputState& frame(const std::vector<InputEvent>& events = {}) {
    for (const InputEvent& e : events) input.push(e);
    return input.update();
  }
};

struct Expected {
  TouchPhase phase;
  Vec2 position;
  // Measured from the previous frame's position, not from the last event: going from (10, 10)
  // through (12, 11) to (15, 12) within one frame gives (5, 2).
  Vec2 delta;
};

TEST_F(InputSystemTest, FingerGoesThroughEveryPhase) {
  // One entry per frame: the events pushed, then the touches wanted after update. The last entry
  // has neither, which proves that an Ended touch is dropped one frame later.
  const std::vector<std::pair<std::vector<InputEvent>, std::vector<Expected>>> frames = {
      {{E::fingerDown(77, {10, 10})}, {{TouchPhase::Began, {10, 10}, {0, 0}}}},
      {{}, {{TouchPhase::Stationary, {10, 10}, {0, 0}}}},
      {{E::fingerMove(77, {12, 11}), E::fingerMove(77, {15, 12})}, {{TouchPhase::Moved, {15, 12}, {5, 2}}}},
      {{}, {{TouchPhase::Stationary, {15, 12}, {0, 0}}}},
      {{E::fingerUp(77, {16, 12})}, {{TouchPhase::Ended, {16, 12}, {1, 0}}}},
      {{}, {}},
  };
  int n = 0;
  for (const auto& [events, expected] : frames) {
    const InputState& s = frame(events);
    // ASSERT rather than EXPECT, so a short touch list ends the test before the loop indexes past
    // it.
    ASSERT_EQ(s.touchCount(), static_cast<int>(expected.size())) << "frame " << n;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(s.touches[i].phase, expected[i].phase) << "frame " << n;
      EXPECT_EQ(s.touches[i].position, expected[i].position) << "frame " << n;
      EXPECT_EQ(s.touches[i].deltaPosition, expected[i].delta) << "frame " << n;
      EXPECT_EQ(s.touches[i].fingerId, 0);
      EXPECT_FALSE(s.touches[i].fromMouse);
    }
    ++n;
  }
}

// A press and release in the same frame must not vanish or merge. The release is held back to the
// next update, so code that polls once a frame sees both.
TEST_F(InputSystemTest, QuickTapIsSeenAsBeganThenEnded) {
  EXPECT_EQ(frame({E::fingerDown(1, {5, 5}), E::fingerUp(1, {5, 5})}).touches.at(0).phase, TouchPhase::Began);
  EXPECT_EQ(frame().touches.at(0).phase, TouchPhase::Ended);
  EXPECT_EQ(frame().touchCount(), 0);
  // The same holds for a click and for a key.
  EXPECT_EQ(frame({E::mouseDown({1, 1}), E::mouseUp({1, 1})}).touches.at(0).phase, TouchPhase::Began);
  EXPECT_EQ(frame().touches.at(0).phase, TouchPhase::Ended);
  const InputState& pressed = frame({E::keyDown(Key::Space), E::keyUp(Key::Space)});
  EXPECT_TRUE(pressed.keyDown(Key::Space));
  EXPECT_TRUE(pressed.key(Key::Space));
  const InputState& released = frame();
  EXPECT_TRUE(released.keyUp(Key::Space));
  EXPECT_FALSE(released.key(Key::Space));
}

TEST_F(InputSystemTest, MouseActsAsOneFingerAndFeedsTheMouseAxes) {
  const InputState& down = frame({E::mouseMove({100, 50}, {3, -2}), E::mouseDown({100, 50})});
  ASSERT_EQ(down.touchCount(), 1);
  EXPECT_TRUE(down.touches[0].fromMouse);
  EXPECT_EQ(down.axis("Mouse X"), 3);
  EXPECT_EQ(down.axis("Mouse Y"), -2);
  const InputState& drag = frame({E::mouseMove({110, 40}, {10, -10}), E::mouseWheel(1), E::mouseWheel(2)});
  EXPECT_EQ(drag.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(drag.touches[0].deltaPosition, (Vec2{10, -10}));
  EXPECT_EQ(drag.axis("Mouse ScrollWheel"), 3);
  const InputState& still = frame();
  EXPECT_EQ(still.axis("Mouse X"), 0) << "mouse axes are per frame";
  EXPECT_EQ(still.axis("Mouse ScrollWheel"), 0);
  // The right button is a mouse button, not a finger.
  const InputState& right = frame({E::mouseDown({1, 1}, 1)});
  // The one touch is still the left button, held since the first frame.
  EXPECT_EQ(right.touchCount(), 1);
  EXPECT_TRUE(right.mousePressed[1]);
  EXPECT_EQ(frame({E::mouseUp({110, 40})}).touches[0].phase, TouchPhase::Ended);
}

TEST_F(InputSystemTest, FingerIdsAreSmallAndReused) {
  frame({E::fingerDown(1000, {0, 0}), E::fingerDown(2000, {1, 1})});
  EXPECT_EQ(input.state().touches[1].fingerId, 1);
  frame({E::fingerUp(1000, {0, 0})});
  // The Ended touch is still listed in the frame of its release. This empty frame removes it, so
  // that id 0 is free and one touch is left when finger 3000 lands.
  frame();
  const InputState& s = frame({E::fingerDown(3000, {2, 2})});
  ASSERT_EQ(s.touchCount(), 2);
  // Touches stay in order of arrival, so index and fingerId differ: finger 2000 is now first but
  // keeps id 1.
  EXPECT_EQ(s.touches[0].fingerId, 1);
  EXPECT_EQ(s.touches[1].fingerId, 0) << "the lowest free id comes back";
}

TEST_F(InputSystemTest, KeysByEnumAndByName) {
  const InputState& s = frame({E::keyDown(Key::LeftShift), E::keyDown(Key::W)});
  EXPECT_TRUE(s.key("left shift"));
  EXPECT_TRUE(s.keyDown("w"));
  EXPECT_TRUE(s.anyKeyDown());
  EXPECT_EQ(s.axis("Vertical"), 1);
  const InputState& held = frame({E::keyDown(Key::W)});  // a repeat changes nothing
  EXPECT_TRUE(held.key(Key::W));
  EXPECT_FALSE(held.keyDown(Key::W));
  EXPECT_TRUE(frame({E::keyUp(Key::W)}).keyUp("W"));
  EXPECT_EQ(log.errorCount(), 0);
  EXPECT_FALSE(input.state().key("hyperdrive"));
  EXPECT_FALSE(input.state().key("hyperdrive"));
  EXPECT_EQ(input.state().axis("Warp"), 0);
  // Three lookups but two errors: 'hyperdrive' is logged the first time only, and 'Warp' adds the
  // second.
  EXPECT_EQ(log.errorCount(), 2) << "each unknown name once";
  EXPECT_TRUE(log.contains("unknown key name 'hyperdrive'"));
}

TEST_F(InputSystemTest, HorizontalAndVerticalCombineKeysAndPad) {
  struct Case {
    std::vector<InputEvent> events;
    float horizontal, vertical;
  };
  // Opposite directions cancel, so A with Right gives -1 + 1 = 0. Stick values are not passed
  // through as they are: 0.575 must read 0.5, and a small push of -0.1 must read 0.
  const std::vector<Case> cases = {
      {{E::keyDown(Key::Left)}, -1, 0},
      {{E::keyDown(Key::D), E::keyDown(Key::Down)}, 1, -1},
      {{E::keyDown(Key::A), E::keyDown(Key::Right)}, 0, 0},
      {{E::gamepadConnected(4), E::gamepadAxisMotion(4, GamepadAxis::LeftX, 0.575f)}, 0.5f, 0},
      {{E::gamepadConnected(4), E::gamepadAxisMotion(4, GamepadAxis::LeftY, -0.1f)}, 0, 0},
      {{E::gamepadConnected(4), E::gamepadButtonDown(4, GamepadButton::DpadUp)}, 0, 1},
  };
  for (const Case& c : cases) {
    // A new system for each case, since keys held in one case would add to the axes of the next.
    InputSystem fresh;
    for (const InputEvent& e : c.events) fresh.push(e);
    const InputState& s = fresh.update();
    EXPECT_NEAR(s.axis("Horizontal"), c.horizontal, 1e-5f);
    EXPECT_NEAR(s.axis("Vertical"), c.vertical, 1e-5f);
  }
}

TEST_F(InputSystemTest, GamepadsComeAndGo) {
  const InputState& s = frame({E::gamepadConnected(9), E::gamepadButtonDown(9, GamepadButton::A),
                               E::gamepadAxisMotion(9, GamepadAxis::RightTrigger, 1.0f),
                               E::gamepadButtonDown(5, GamepadButton::B)});  // pad 5 is not there
  // Pads are asked for by index in the list, so device 9 is pad 0. The event from device 5 must
  // neither create a pad nor press B on pad 0.
  ASSERT_EQ(s.gamepads.size(), 1u);
  EXPECT_TRUE(s.gamepadButtonDown(0, GamepadButton::A));
  EXPECT_FALSE(s.gamepadButton(0, GamepadButton::B));
  EXPECT_EQ(s.gamepadAxis(0, GamepadAxis::RightTrigger), 1);
  EXPECT_FALSE(frame().gamepadButtonDown(0, GamepadButton::A));
  EXPECT_TRUE(input.state().gamepadButton(0, GamepadButton::A));
  EXPECT_TRUE(frame({E::gamepadDisconnected(9)}).gamepads.empty());
  EXPECT_FALSE(input.state().gamepadButton(0, GamepadButton::A));
  EXPECT_EQ(input.state().gamepadAxis(3, GamepadAxis::LeftX), 0);
}

// Held input is released rather than forgotten: the key reports keyUp, and the touch is listed as
// Canceled for one frame before it goes.
TEST_F(InputSystemTest, LosingFocusCancelsTouchesAndLetsGoOfKeys) {
  frame({E::fingerDown(1, {0, 0}), E::keyDown(Key::Up), E::mouseDown({3, 3}, 1)});
  const InputState& s = frame({E::cancelAll()});
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(s.key(Key::Up));
  EXPECT_TRUE(s.keyUp(Key::Up));
  EXPECT_FALSE(s.mouseHeld[1]);
  EXPECT_EQ(frame().touchCount(), 0);
}

TEST_F(InputSystemTest, TouchOutOfRangeIsAnErrorNotACrash) {
  frame({E::fingerDown(1, {4, 4})});
  EXPECT_EQ(input.state().touch(0).position, (Vec2{4, 4}));
  // A bad index still returns a touch, with phase Ended, so a caller sees it as finished.
  EXPECT_EQ(input.state().touch(3).phase, TouchPhase::Ended);
  EXPECT_TRUE(log.contains("touch 3 asked for, but there are 1"));
}

}  // namespace
}  // namespace engine
