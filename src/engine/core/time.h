#pragma once
// Frame timing. Game time is real time times the time scale; a time scale of 0 stops game time,
// physics, deferred calls and game-time waits, while real time goes on.
#include <cstdint>

namespace engine {

struct Time {
  double time = 0;             // game time since start, seconds
  float deltaTime = 0;         // game time of this frame
  double unscaledTime = 0;     // real time since start
  float unscaledDeltaTime = 0; // real time of this frame
  float timeScale = 1;
  double fixedTime = 0;        // game time reached by the fixed steps
  uint64_t frameCount = 0;

  static constexpr float kFixedDeltaTime = 1.0f / 120.0f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // a stalled frame cannot jump game time further
};

}  // namespace engine
