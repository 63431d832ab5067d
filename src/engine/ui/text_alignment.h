#pragma once
// Where a text sits in its rectangle, and its optional edge effect.
#include "engine/core/math.h"

namespace engine {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0..1 across and up the rectangle: (0, 1) is the upper-left corner, (0.5, 0.5) the middle.
constexpr Vec2 alignmentPoint(TextAlignment a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

enum class TextEffect { None, Outline, Shadow };

}  // namespace engine
