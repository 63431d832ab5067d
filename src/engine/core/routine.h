#pragma once
// Timed routines as C++20 coroutines. A routine is started on a component, which owns it: the
// coroutine frame is destroyed with the component (or when the component's object is hidden),
// so no frame ever resumes into freed memory. Write routines as member functions with value
// parameters; never as capturing lambdas.
//
//   engine::Routine WAitCanControl() { co_await engine::WaitRealSeconds{6}; ... }
//   startRoutine(WAitCanControl());
#include "engine/core/coroutine_std.h"
#include <cstdint>

#include "engine/core/time.h"

namespace engine {

struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, NextFrame };
  Kind kind = Kind::None;
  double until = 0;          // game or real time at which the wait ends
  uint64_t afterFrame = 0;   // resume in a later frame than this

  bool due(const Time& t) const;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    const Time* time = nullptr;  // set by the owning component before the first resume

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using CoroHandle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(CoroHandle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  bool due() const;
  void start(const Time& time);  // runs to the first wait
  void resume();
  const RoutineWait& wait() const { return handle_.promise().wait; }

 private:
  CoroHandle handle_{};
};

// co_await WaitSeconds{3}: three seconds of game time (stalls while the time scale is 0).
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroHandle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitRealSeconds{6}: six seconds of real time, whatever the time scale.
struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroHandle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroHandle h) const noexcept;
  void await_resume() const noexcept {}
};

// There is deliberately no awaiter holding a callable: GCC 12 destroys such a braced temporary
// twice across a co_await. Wait for a condition frame by frame instead:
//   while (!ready) co_await engine::NextFrame{};

}  // namespace engine
