#pragma once
// The map's road as car recovery sees it; the scene gives one for its level or free-drive map.
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace game {

class RoadGuide {
 public:
  virtual ~RoadGuide() = default;
  // Called every frame with the car's position: the guide follows how far along the road it is.
  virtual void follow(engine::Vec3 carPosition) = 0;
  // Where to put the car back: on the centreline at or behind where it is (never further along
  // the road than it got), facing along the road. None while the map has no road.
  virtual std::optional<engine::PhysicsPose> placeBehind(engine::Vec3 carPosition) const = 0;
  // False once the car has left the map: past its edges, or fallen below its road.
  virtual bool inBounds(engine::Vec3 carPosition) const = 0;
};

}  // namespace game
