#pragma once
// SDK callbacks come on the SDK's worker thread; game code runs on the frame loop only. This
// wraps an event handler so that the worker merely posts it to the world's main-thread queue,
// and it runs in the next drain if its target is still alive then.
#include <memory>
#include <utility>

#include "engine/core/main_thread_queue.h"

namespace Ostrel {

// The queue belongs to the World, which destroys its objects (and with them the SDK ad objects
// that hold these wrappers) and then its SDK services before the queue itself.
template <class Target, class Fn>
auto onFrameLoop(engine::MainThreadQueue& queue, std::weak_ptr<Target> target, Fn fn) {
  return [&queue, target = std::move(target), fn = std::move(fn)](const auto&... args) {
    queue.post([target, fn, args...] {
      if (const auto alive = target.lock()) fn(*alive, args...);
    });
  };
}

}  // namespace Ostrel
