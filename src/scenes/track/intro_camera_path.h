#pragma once
// The intro fly-around of a level: a few points around it, each with the spot it looks at. A
// component on the level root; the intro camera of the level scene moves along it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace scenes {

struct IntroCameraPoint {
  engine::Vec3 position{};
  engine::Vec3 lookAt{};
};

class IntroCameraPath : public engine::Component {
 public:
  std::vector<IntroCameraPoint> points;
};

}  // namespace scenes
