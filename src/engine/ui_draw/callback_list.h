#pragma once
// Named callbacks that other systems register and drop: each add returns a Registration that
// removes its entry when destroyed, so a callback never outlives whoever registered it. The list
// may go first; a Registration outliving it does nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Registration {
 public:
  Registration() = default;
  explicit Registration(std::function<void()> remove) : remove_(std::move(remove)) {}
  ~Registration() { reset(); }
  Registration(Registration&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Registration& operator=(Registration&& other) noexcept {
    if (this != &other) {
      reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

  // Removes the entry now.
  void reset() {
    if (remove_) std::exchange(remove_, nullptr)();
  }
  bool active() const { return remove_ != nullptr; }

 private:
  std::function<void()> remove_;
};

template <class Fn>
class CallbackList {
 public:
  struct Entry {
    std::uint64_t id = 0;
    std::string name;
    int order = 0;  // ascending; ties in the order added
    Fn fn;
  };

  [[nodiscard]] Registration add(std::string name, int order, Fn fn) {
    const std::uint64_t id = ++state_->nextId;
    auto& entries = state_->entries;
    const auto at = std::upper_bound(entries.begin(), entries.end(), order,
                                     [](int o, const Entry& e) { return o < e.order; });
    entries.insert(at, Entry{id, std::move(name), order, std::move(fn)});
    return Registration([weak = std::weak_ptr<State>(state_), id] {
      if (const auto state = weak.lock())
        std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
    });
  }

  // A copy, so that a callback may add or remove entries while the list is walked.
  std::vector<Entry> entries() const { return state_->entries; }
  std::size_t size() const { return state_->entries.size(); }

 private:
  struct State {
    std::vector<Entry> entries;
    std::uint64_t nextId = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
