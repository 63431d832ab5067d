/*
 * Translates SDL events into the engine's own InputEvents and pushes them to the InputSystem,
 * which applies them at a later update(). On the way y is turned to point up, finger positions
 * become pixels, and scancodes, buttons and axes are mapped through fixed tables; inputs with no
 * mapping are dropped. Controllers are held open from their added event to their removed event,
 * because SDL sends their input while they are open. Finger positions depend on the window size
 * set before they arrive.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/core/log.h"

namespace engine {

namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  Key key;
};

constexpr std::array<ScancodeKey, 33> kNamedKeys{{
    {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_GRAVE, Key::Backquote},
}};

Key offset(Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); }

Key keyFor(SDL_Scancode s) {
  // Letters, digits and function keys are contiguous runs in both tables.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return offset(Key::A, s - SDL_SCANCODE_A);
  // SDL orders its digits 1 to 9 and then 0, while Key starts at Digit0, so 0 needs its own test.
  // SDL_SCANCODE_3 is two past SDL_SCANCODE_1 and gives Digit3.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return offset(Key::Digit1, s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return Key::Digit0;
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return offset(Key::F1, s - SDL_SCANCODE_F1);
  for (const ScancodeKey& k : kNamedKeys)
    if (k.scancode == s) return k.key;
  return Key::Unknown;
}

// The position in this table is the GamepadButton value that buttonFor() returns, so the order
// must follow that enum.
constexpr std::array<SDL_GameControllerButton, kGamepadButtonCount> kButtons{
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,  SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,  SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

struct AxisMapping {
  SDL_GameControllerAxis sdl;
  GamepadAxis axis;
  float scale;  // SDL's sticks point down for +Y; ours point up
};

constexpr std::array<AxisMapping, kGamepadAxisCount> kAxes{{
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftX, 1},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftY, -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, GamepadAxis::RightX, 1},
    {SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightY, -1},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger, 1},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger, 1},
}};

std::optional<GamepadButton> buttonFor(Uint8 sdlButton) {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (kButtons[i] == sdlButton) return static_cast<GamepadButton>(i);
  return std::nullopt;
}

// Gives the index used by the mouse arrays in InputState: left, right, middle. SDL numbers the
// middle button before the right one, so subtracting 1 would swap them.
std::optional<int> mouseButtonFor(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

struct ControllerCloser {
  void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

}  // namespace

// Open controllers by joystick instance id (the id SDL's button and axis events carry).
struct SdlInput::Controllers {
  std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, ControllerCloser>> open;
};

SdlInput::SdlInput(InputSystem& input) : input_(input), controllers_(std::make_unique<Controllers>()) {
  // Failure is not fatal: keyboard, mouse and touch still work, and the flag keeps later code from
  // opening controllers or shutting down a subsystem that did not start.
  controllerSupport_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllerSupport_) log::error(std::string("gamepads unavailable: ") + SDL_GetError());
}

SdlInput::~SdlInput() {
  // Controllers have to be closed while the subsystem still runs; left to the member's own
  // destruction, that would happen after the quit.
  controllers_->open.clear();
  if (controllerSupport_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::setWindowSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void SdlInput::onSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) setWindowSize(e.window.data1, e.window.data2);
      // Key and button releases made while another window has focus may not reach this one, so
      // whatever is held is let go now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.push(InputEvent::cancelAll());
      break;
    case SDL_MOUSEMOTION:
      // SDL can also make mouse events out of touches. Those are skipped here and in the button
      // and wheel cases, or one finger would show up as both a finger and a mouse touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.push(InputEvent::mouseMove({static_cast<float>(e.motion.x), flipY(static_cast<float>(e.motion.y))},
                                        {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const auto b = mouseButtonFor(e.button.button);
      if (!b) break;
      const Vec2 p{static_cast<float>(e.button.x), flipY(static_cast<float>(e.button.y))};
      input_.push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(p, *b) : InputEvent::mouseUp(p, *b));
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With flipped ("natural") scrolling SDL reports the opposite sign; negating it keeps
      // positive meaning away from the player.
      input_.push(InputEvent::mouseWheel(
          static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The reverse case: touches SDL makes from the mouse, which already arrives as mouse events.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // SDL gives finger positions as fractions of the window, measured from the top left. In an
      // 800 by 600 window, (0.25, 0.1) becomes x = 200 and y = 0.9 * 600 = 540.
      const Vec2 p{e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * static_cast<float>(height_)};
      const std::int64_t id = e.tfinger.fingerId;
      input_.push(e.type == SDL_FINGERDOWN     ? InputEvent::fingerDown(id, p)
                  : e.type == SDL_FINGERMOTION ? InputEvent::fingerMove(id, p)
                                               : InputEvent::fingerUp(id, p));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      const Key k = keyFor(e.key.keysym.scancode);
      if (k == Key::Unknown) break;
      input_.push(e.type == SDL_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      if (!controllerSupport_) break;
      // In the added event, which is a device index; the removed, button and axis events carry the
      // instance id instead, so that id is fetched below and used as the map key.
      SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
      if (!c) {
        log::error(std::string("cannot open gamepad: ") + SDL_GetError());
        break;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      controllers_->open[id].reset(c);
      log::info(std::string("gamepad connected: ") + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
      input_.push(InputEvent::gamepadConnected(id));
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      // Erasing the entry closes the controller; the event is still pushed so that InputSystem
      // drops the pad and its state.
      controllers_->open.erase(e.cdevice.which);
      input_.push(InputEvent::gamepadDisconnected(e.cdevice.which));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto b = buttonFor(e.cbutton.button);
      if (!b) break;
      input_.push(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::gamepadButtonDown(e.cbutton.which, *b)
                                                      : InputEvent::gamepadButtonUp(e.cbutton.which, *b));
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      for (const AxisMapping& m : kAxes) {
        if (m.sdl != e.caxis.axis) continue;
        // A raw 16384 on the left stick's Y becomes about 0.5 * -1 = -0.5. The lowest raw value,
        // -32768, lands just outside the -1 to 1 range, and InputSystem::shaped() clamps it.
        const float v = static_cast<float>(e.caxis.value) / 32767.0f * m.scale;
        input_.push(InputEvent::gamepadAxisMotion(e.caxis.which, m.axis, v));
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
