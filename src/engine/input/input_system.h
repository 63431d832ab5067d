#pragma once
// Collects input events between frames and turns them into each frame's InputState.
//
//   input.push(event)   any time: from the SDL backend, a test or a script
//   input.update()      once at the start of a frame: ages last frame's touches (Began/Moved
//                       become Stationary, Ended ones go), then applies the queued events
//
// A press and release that arrive within one frame are both seen: the press this frame, the
// release the next (a quick tap still reads as Began, then Ended).
#include <cstdint>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_state.h"

namespace engine {

class InputSystem {
 public:
  void push(const InputEvent& event) { queue_.push_back(event); }
  const InputState& update();
  const InputState& state() const { return state_; }

  // Stick values within this distance of centre read 0 (default 0.15).
  void setDeadZone(float deadZone) { deadZone_ = deadZone; }

 private:
  struct TrackedTouch {
    Touch touch;
    std::int64_t finger = 0;  // the backend's finger id (unused for the mouse)
    bool beganThisFrame = false;
  };

  // False when the event has to wait for the next frame (it would undo a press seen this frame).
  bool apply(const InputEvent& e);
  bool pointerDown(bool fromMouse, std::int64_t finger, Vec2 position);
  void pointerMove(bool fromMouse, std::int64_t finger, Vec2 position);
  bool pointerUp(bool fromMouse, std::int64_t finger, Vec2 position);
  TrackedTouch* findTouch(bool fromMouse, std::int64_t finger, bool includeFinished = false);
  GamepadState* findPad(int id);
  void cancelAll();
  float shaped(GamepadAxis axis, float value) const;

  InputState state_;
  std::vector<InputEvent> queue_;
  std::vector<InputEvent> carried_;  // held back from the last frame
  std::vector<TrackedTouch> tracked_;
  float deadZone_ = 0.15f;
};

}  // namespace engine
