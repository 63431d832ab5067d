#pragma once
// A curve through keys (time, value), evaluated with smooth (Hermite) tangents between keys and
// held flat outside them, as scene data authors expect of a light or fade curve.
#include <vector>

namespace game {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);  // sorted by time here

  // Zero at both ends, `peak` at the middle of 0..1: a pulse.
  static AnimationCurve pulse(float peak);

  float Evaluate(float time) const;
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace game
