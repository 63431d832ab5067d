#include "game/model/events.h"

#include <algorithm>

namespace game::model {

Subscription EventHub::subscribe(Listener listener) {
  auto shared = std::make_shared<Listener>(std::move(listener));
  listeners_.push_back(shared);
  return Subscription(std::move(shared));
}

void EventHub::publish(const Event& event) {
  std::erase_if(listeners_, [](const std::weak_ptr<Listener>& l) { return l.expired(); });
  // A copy: listeners may subscribe while they hear. Each is locked only when its turn comes, so
  // one ended by an earlier listener is not called.
  const std::vector<std::weak_ptr<Listener>> now = listeners_;
  for (const auto& l : now)
    if (const auto live = l.lock()) (*live)(event);
}

}  // namespace game::model
