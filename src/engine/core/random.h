#pragma once
// The one seedable random source, so a run can be replayed with --seed.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
  int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  float value();  // [0, 1]
  uint64_t next();

 private:
  uint64_t state_[4] = {};
};

}  // namespace engine
