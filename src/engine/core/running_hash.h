#pragma once
// A 64-bit hash built up piece by piece, eight bytes a step: tells whether a frame shows the same
// as the last one without keeping the last one. Not stable across builds; never store it.
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

class RunningHash {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; p += 8, size -= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, p, 8);
      mix(word);
    }
    std::uint64_t tail = size;
    std::memcpy(&tail, p, size);  // the length in the spare bytes keeps short tails apart
    mix(tail ^ (static_cast<std::uint64_t>(size) << 56));
  }
  // Types without padding only: their bytes are their value.
  template <typename T>
    requires std::is_trivially_copyable_v<T>
  void add(const T& value) {
    bytes(&value, sizeof(T));
  }
  std::uint64_t value() const { return h_; }

 private:
  void mix(std::uint64_t word) {
    h_ ^= word;
    h_ *= 0x100000001b3ull;
    h_ ^= h_ >> 29;
  }
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
