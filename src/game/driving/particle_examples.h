#pragma once
// A catalogue record of a particle effect, kept with the effect's scene data; nothing reads it.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

class ParticleExamples {
 public:
  std::string title;
  std::string description;
  bool isWeaponEffect = false;
  engine::Handle<engine::SceneObject> particleSystemGO;
  engine::Vec3 particlePosition{};
  engine::Vec3 particleRotation{};
};

}  // namespace game
