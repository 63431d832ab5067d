#pragma once
// A weak reference to a scene object or component. It reads empty once the target has been
// destroyed (swept at the end of the frame) or its world is gone, so fields and static
// `instance` slots never dangle.
#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null assignment
  Handle(const std::shared_ptr<T>& target) : target_(target) {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : target_(other.weak()) {}  // NOLINT(google-explicit-constructor)

  // The target, or null when it is gone. Valid until the end of the current frame.
  T* get() const {
    const std::shared_ptr<T> strong = target_.lock();
    return strong.get();
  }
  explicit operator bool() const { return !target_.expired(); }
  T* operator->() const {
    T* p = get();
    assert(p != nullptr && "dereferenced an empty handle");
    return p;
  }
  T& operator*() const { return *operator->(); }
  void reset() { target_.reset(); }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return !target_.owner_before(other.weak()) && !other.weak().owner_before(target_);
  }
  bool operator==(std::nullptr_t) const { return target_.expired(); }

  const std::weak_ptr<T>& weak() const { return target_; }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace engine
