#pragma once
// A stable 64-bit hash of bytes (FNV-1a): tells whether saved data was made from the same content.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr std::uint64_t contentHash(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace engine
