#include "engine/core/routine.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

bool RoutineWait::due(const Time& t) const {
  // A wait never ends in the frame that started it.
  if (kind != Kind::None && t.frameCount <= afterFrame) return false;
  switch (kind) {
    case Kind::None: return true;
    case Kind::GameTime: return t.time >= until;
    case Kind::RealTime: return t.unscaledTime >= until;
    case Kind::NextFrame: return true;
  }
  return true;
}

void Routine::promise_type::unhandled_exception() noexcept {
  log::error("a timed routine threw an exception");
  std::abort();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The old coroutine frame is freed first; emptying o afterwards leaves a single owner, so each
    // frame is destroyed once.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::due() const {
  if (done()) return false;
  const auto& p = handle_.promise();
  // time is null until start(), so an unstarted routine is never due.
  return p.time != nullptr && p.wait.due(*p.time);
}

void Routine::start(const Time& time) {
  if (!handle_) return;
  // Only the address is kept, so the Time object must outlive the routine's use of it.
  handle_.promise().time = &time;
  resume();
}

void Routine::resume() {
  if (done()) return;
  // The routine may start others on its component, which can move this object: touch nothing
  // of it after resuming.
  CoroHandle h = handle_;  // not const: older libraries resume through a non-const handle
  h.promise().wait = RoutineWait{};
  h.resume();
}

void WaitSeconds::await_suspend(Routine::CoroHandle h) const noexcept {
  auto& p = h.promise();
  p.wait.kind = RoutineWait::Kind::GameTime;
  p.wait.afterFrame = p.time ? p.time->frameCount : 0;
  // The deadline counts from the moment of suspension: at game time 12, waiting 3 seconds ends at
  // 15. A zero wait still lasts until a later frame.
  p.wait.until = (p.time ? p.time->time : 0) + seconds;
}

void WaitRealSeconds::await_suspend(Routine::CoroHandle h) const noexcept {
  auto& p = h.promise();
  p.wait.kind = RoutineWait::Kind::RealTime;
  p.wait.afterFrame = p.time ? p.time->frameCount : 0;
  p.wait.until = (p.time ? p.time->unscaledTime : 0) + seconds;
}

void NextFrame::await_suspend(Routine::CoroHandle h) const noexcept {
  auto& p = h.promise();
  p.wait.kind = RoutineWait::Kind::NextFrame;
  p.wait.afterFrame = p.time ? p.time->frameCount : 0;
}


}  // namespace engine
