#pragma once
// Handle to a function the world runs at the start of every step; dropping the handle removes it.
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct WorldState;
}

class StepHook {
 public:
  StepHook() = default;
  ~StepHook();
  StepHook(StepHook&& other) noexcept;
  StepHook& operator=(StepHook&& other) noexcept;
  StepHook(const StepHook&) = delete;
  StepHook& operator=(const StepHook&) = delete;

  bool active() const;
  void reset();

 private:
  friend class PhysicsWorld;
  StepHook(std::weak_ptr<detail::WorldState> world, std::uint64_t id);

  std::weak_ptr<detail::WorldState> world_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
