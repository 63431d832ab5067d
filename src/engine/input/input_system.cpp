/*
 * Turns a queue of raw events into one consistent InputState per update(). Last frame's edges and
 * movement are cleared first, then events are applied strictly in order until one would hide
 * something already recorded this frame; that event and those behind it wait in carried_. Fingers
 * and the left mouse button share the pointer functions, which work on tracked_, and tracked_ is
 * copied into state_.touches at the end. Held keys and buttons, stick values and the mouse
 * position last from frame to frame.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// Sets a held flag and its edge; false when releasing something pressed this very frame.
template <typename Bits>
bool press(Bits& held, Bits& pressed, std::size_t i) {
  // A second down event for something already held adds no new pressed edge.
  if (!held.test(i)) {
    held.set(i);
    pressed.set(i);
  }
  return true;
}

template <typename Bits>
bool release(Bits& held, Bits& pressed, Bits& released, std::size_t i) {
  if (!held.test(i)) return true;
  // Clearing held now would make the key read as not held in the frame it was pressed, so the
  // release waits. For one key, down, up, down, up in a single frame reads as pressed, then
  // released and pressed, then released, over three updates.
  if (pressed.test(i)) return false;
  held.reset(i);
  released.set(i);
  return true;
}

}  // namespace

const InputState& InputSystem::update() {
  // Must come before the loop below, which overwrites the phase: Ended and Canceled are what mark
  // a touch for removal. A finished touch is thus reported for exactly one frame.
  std::erase_if(tracked_, [](const TrackedTouch& t) { return finished(t.touch.phase); });
  for (TrackedTouch& t : tracked_) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
    t.beganThisFrame = false;
  }
  state_.mouseDelta = {};
  state_.scrollDelta = 0;
  state_.mousePressed = {};
  state_.mouseReleased = {};
  state_.keysPressed.reset();
  state_.keysReleased.reset();
  for (GamepadState& pad : state_.gamepads) {
    pad.pressed.reset();
    pad.released.reset();
  }

  // Held-back events are older than the queue, so they go first. If A down, A up, B down arrive
  // together, the waiting A release holds B back too: B is pressed next frame, after A is
  // released.
  std::vector<InputEvent> events = std::move(carried_);
  carried_.clear();
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (!apply(events[i])) {
      // Keep this one and everything after it in order for the next frame.
      carried_.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
      break;
    }
  }

  state_.touches.clear();
  for (const TrackedTouch& t : tracked_) state_.touches.push_back(t.touch);
  return state_;
}

bool InputSystem::apply(const InputEvent& e) {
  using Type = InputEvent::Type;
  const auto keyIndex = static_cast<std::size_t>(e.key);
  switch (e.type) {
    case Type::MouseMove:
      state_.mouseDelta = state_.mouseDelta + e.delta;
      state_.mousePosition = e.position;
      if (state_.mouseHeld[0]) pointerMove(true, 0, e.position);
      return true;
    case Type::MouseButtonDown: {
      if (e.button < 0 || e.button >= kMouseButtonCount) return true;
      const auto b = static_cast<std::size_t>(e.button);
      // Tried before any mouse state changes: when the click's touch has to wait, the event is
      // applied again next frame and must find the state untouched.
      if (b == 0 && !state_.mouseHeld[0] && !pointerDown(true, 0, e.position)) return false;
      state_.mousePosition = e.position;
      if (!state_.mouseHeld[b]) state_.mousePressed[b] = true;
      state_.mouseHeld[b] = true;
      return true;
    }
    case Type::MouseButtonUp: {
      if (e.button < 0 || e.button >= kMouseButtonCount) return true;
      const auto b = static_cast<std::size_t>(e.button);
      if (!state_.mouseHeld[b]) return true;
      if (state_.mousePressed[b]) return false;
      if (b == 0 && !pointerUp(true, 0, e.position)) return false;
      state_.mousePosition = e.position;
      state_.mouseHeld[b] = false;
      state_.mouseReleased[b] = true;
      return true;
    }
    case Type::MouseWheel:
      state_.scrollDelta += e.wheel;
      return true;
    case Type::FingerDown:
      return pointerDown(false, e.finger, e.position);
    case Type::FingerMove:
      pointerMove(false, e.finger, e.position);
      return true;
    case Type::FingerUp:
      return pointerUp(false, e.finger, e.position);
    case Type::KeyDown:
      if (e.key == Key::Unknown || e.key >= Key::Count) return true;
      return press(state_.keysHeld, state_.keysPressed, keyIndex);
    case Type::KeyUp:
      if (e.key == Key::Unknown || e.key >= Key::Count) return true;
      return release(state_.keysHeld, state_.keysPressed, state_.keysReleased, keyIndex);
    case Type::GamepadConnected:
      if (!findPad(e.gamepad)) state_.gamepads.push_back(GamepadState{.id = e.gamepad});
      return true;
    case Type::GamepadDisconnected:
      std::erase_if(state_.gamepads, [&](const GamepadState& p) { return p.id == e.gamepad; });
      return true;
    case Type::GamepadButtonDown:
    case Type::GamepadButtonUp: {
      GamepadState* pad = findPad(e.gamepad);
      const auto b = static_cast<std::size_t>(e.gamepadButton);
      if (!pad || b >= kGamepadButtonCount) return true;
      return e.type == Type::GamepadButtonDown ? press(pad->held, pad->pressed, b)
                                               : release(pad->held, pad->pressed, pad->released, b);
    }
    case Type::GamepadAxisMotion: {
      GamepadState* pad = findPad(e.gamepad);
      const auto a = static_cast<std::size_t>(e.gamepadAxis);
      if (pad && a < kGamepadAxisCount) pad->axes[a] = shaped(e.gamepadAxis, e.value);
      return true;
    }
    case Type::CancelAll:
      cancelAll();
      return true;
  }
  return true;
}

InputSystem::TrackedTouch* InputSystem::findTouch(bool fromMouse, std::int64_t finger, bool includeFinished) {
  for (TrackedTouch& t : tracked_) {
    // The mouse is one pointer, so its finger id is ignored; a real finger must match both source
    // and id.
    if (t.touch.fromMouse != fromMouse || (!fromMouse && t.finger != finger)) continue;
    if (includeFinished || !finished(t.touch.phase)) return &t;
  }
  return nullptr;
}

bool InputSystem::pointerDown(bool fromMouse, std::int64_t finger, Vec2 position) {
  // A second down without an up in between is treated as a move, so one finger has a single live
  // touch.
  if (findTouch(fromMouse, finger)) {
    pointerMove(fromMouse, finger, position);
    return true;
  }
  // The same finger lifted earlier this frame: its new touch starts next frame.
  if (findTouch(fromMouse, finger, true)) return false;
  // Takes the lowest free id: with 0 and 2 in use, the new touch gets 1. Touches that ended this
  // frame still hold their id until the next update().
  int id = 0;
  while (std::any_of(tracked_.begin(), tracked_.end(), [&](const TrackedTouch& t) { return t.touch.fingerId == id; }))
    ++id;
  TrackedTouch t;
  t.touch = Touch{id, TouchPhase::Began, position, {}, fromMouse};
  t.finger = finger;
  t.beganThisFrame = true;
  tracked_.push_back(t);
  return true;
}

void InputSystem::pointerMove(bool fromMouse, std::int64_t finger, Vec2 position) {
  TrackedTouch* t = findTouch(fromMouse, finger);
  if (!t) return;
  // A touch that moves in its first frame stays Began with zero delta and just takes the latest
  // position. After that, moves add up: x going from 10 to 14 to 20 in one frame gives a delta of
  // 10.
  if (t->touch.phase != TouchPhase::Began) {
    t->touch.deltaPosition = t->touch.deltaPosition + (position - t->touch.position);
    if (t->touch.deltaPosition != Vec2{}) t->touch.phase = TouchPhase::Moved;
  }
  t->touch.position = position;
}

bool InputSystem::pointerUp(bool fromMouse, std::int64_t finger, Vec2 position) {
  TrackedTouch* t = findTouch(fromMouse, finger);
  if (!t) return true;
  if (t->beganThisFrame) return false;
  t->touch.deltaPosition = t->touch.deltaPosition + (position - t->touch.position);
  t->touch.position = position;
  t->touch.phase = TouchPhase::Ended;
  return true;
}

GamepadState* InputSystem::findPad(int id) {
  const auto it = std::find_if(state_.gamepads.begin(), state_.gamepads.end(), [&](const GamepadState& p) { return p.id == id; });
  return it == state_.gamepads.end() ? nullptr : &*it;
}

void InputSystem::cancelAll() {
  for (TrackedTouch& t : tracked_)
    if (!finished(t.touch.phase)) t.touch.phase = TouchPhase::Canceled;
  // Unlike release(), this does not wait: something pressed this very frame keeps its pressed flag
  // and gets the released flag as well.
  state_.keysReleased |= state_.keysHeld;
  state_.keysHeld.reset();
  for (int b = 0; b < kMouseButtonCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (state_.mouseHeld[i]) state_.mouseReleased[i] = true;
    state_.mouseHeld[i] = false;
  }
  for (GamepadState& pad : state_.gamepads) {
    pad.released |= pad.held;
    pad.held.reset();
    pad.axes = {};
  }
}

float InputSystem::shaped(GamepadAxis axis, float value) const {
  const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  const float v = trigger ? clampf(value, 0, 1) : clampf(value, -1, 1);
  const float magnitude = std::fabs(v);
  // With the default dead zone of 0.15, an input of 0.15 gives 0, 0.575 gives 0.425 / 0.85 = 0.5,
  // and -1 gives -1, so there is no jump at the edge.
  if (magnitude <= deadZone_) return 0;
  // Rescale so the stick still reaches its full range just past the dead zone.
  return std::copysign((magnitude - deadZone_) / (1 - deadZone_), v);
}

}  // namespace engine
