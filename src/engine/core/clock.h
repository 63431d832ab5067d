#pragma once
// Real-time sources for the frame loop: the steady clock in the game, a manual one in tests
// and scripts.
#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;  // seconds since an arbitrary origin
};

class SteadyClock final : public Clock {
 public:
  double now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

class ManualClock final : public Clock {
 public:
  double now() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace engine
