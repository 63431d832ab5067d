/*
 * Produces repeatable random numbers from one 64-bit seed. The seed is expanded into four state
 * words, each draw scrambles them, and the integer and float helpers are built on those draws. The
 * sequence therefore depends on the seed and on the order and number of calls.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  // splitmix advances seed through its reference, so the four words differ and cannot all be zero,
  // a state the generator would never leave.
  for (auto& s : state_) s = splitmix(seed);
}

// xoshiro256**: fast, and the same sequence on every platform (std distributions are not).
uint64_t Random::next() {
  const uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, as the difference of two ints can overflow an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps the distribution exactly uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // limit is a multiple of span, so each remainder is equally likely. For span 10 the six highest
  // 64-bit values are drawn again.
  uint64_t r = next();
  while (r >= limit) r = next();
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

// Keeps the top 24 bits, which a float holds exactly; dividing by the largest such value makes 1
// reachable.
float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
