/*
 * Feeds hand-made SDL events to SdlInput, which passes them on to an InputSystem, then runs one
 * update and checks the resulting state. Positions must come out in window pixels counted from the
 * bottom left, so the window size has to be set before a positional event is sent.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  // Declared before sdl, since members are built in this order and sdl is handed input.
  InputSystem input;
  SdlInput sdl{input};

  void SetUp() override { sdl.setWindowSize(1280, 720); }

  const InputState& send(const SDL_Event& e) {
    sdl.onSdlEvent(e);
    return input.update();
  }
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
};

TEST_F(SdlInputTest, MouseIsFlippedToABottomLeftOrigin) {
  const InputState& s = send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
  ASSERT_EQ(s.touchCount(), 1);
  // 720 - 20 = 700: SDL counts y from the top, the engine from the bottom.
  EXPECT_EQ(s.touches[0].position, (Vec2{100, 700}));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 104;
  move.motion.y = 30;
  move.motion.xrel = 4;
  move.motion.yrel = 10;  // down the screen
  const InputState& m = send(move);
  EXPECT_EQ(m.axis("Mouse Y"), -10);
  EXPECT_EQ(m.touches[0].position, (Vec2{104, 690}));
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreDropped) {
  // SDL marks mouse events it derives from touches with SDL_TOUCH_MOUSEID. Letting them in would
  // count one finger twice.
  EXPECT_EQ(send(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)).touchCount(), 0);
}

TEST_F(SdlInputTest, FingersAreScaledToWindowPixelsAndFollowResizes) {
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 800;
  resize.window.data2 = 600;
  sdl.onSdlEvent(resize);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 1;
  finger.tfinger.fingerId = 42;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  const InputState& s = send(finger);
  ASSERT_EQ(s.touchCount(), 1);
  // SDL gives finger positions as fractions of the window: 0.5 * 800 = 400 and (1 - 0.25) * 600 =
  // 450.
  EXPECT_EQ(s.touches[0].position, (Vec2{400, 450}));
}

TEST_F(SdlInputTest, KeysByPositionWithRepeatsIgnored) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_W;
  EXPECT_TRUE(send(key).keyDown(Key::W));
  key.key.repeat = 1;
  EXPECT_FALSE(send(key).keyDown(Key::W));
  key.type = SDL_KEYUP;
  key.key.repeat = 0;
  key.key.keysym.scancode = SDL_SCANCODE_W;
  EXPECT_TRUE(send(key).keyUp(Key::W));
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.scancode = SDL_SCANCODE_F11;
  EXPECT_TRUE(send(f11).keyDown(Key::F11));
}

TEST_F(SdlInputTest, ControllerStickPointsUp) {
  // Sent straight to input, because events from a pad that was never connected are dropped. The id
  // 3 must match the which field in the events below.
  input.push(InputEvent::gamepadConnected(3));
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.which = 3;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = -32768;  // pushed away from the player
  // SDL's stick y is negative when pushed up, so the sign has to be flipped.
  EXPECT_NEAR(send(axis).axis("Vertical"), 1.0f, 1e-4f);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 3;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_START;
  EXPECT_TRUE(send(button).gamepadButtonDown(0, GamepadButton::Start));
}

TEST_F(SdlInputTest, FocusLossCancelsTouches) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(send(focus).touches.at(0).phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
