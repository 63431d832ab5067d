#pragma once
// A list of listeners a UI element calls when something happens (a click, a value change).
//
//   const ListenerId id = button.onClick.addListener([](engine::Button& b) { dispatch(b.gameObject().name()); });
//   button.onClick.removeListener(id);
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId addListener(Listener listener) {
    const ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Calls every listener in the order added. A listener may add or remove listeners, or destroy
  // the element: the call works on a copy of the list.
  void invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot)
      if (e.call) e.call(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
