#pragma once
// A promotion icon that keeps changing its picture: the first icon shows one of its first 7
// pictures at random every 2 seconds of game time, the second one of its first 4 every 2.2
// seconds. Which icon is which goes by the object's name (configuration); an icon with any other
// name keeps its picture.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/sprite.h"

namespace game {

class SpriteChanger : public engine::Component {
 public:
  std::vector<engine::SpriteRef> sprites;  // at least 7 for the first icon, 4 for the second
  // Configuration: the object names of the two icons.
  std::string firstIconName;
  std::string secondIconName;

 protected:
  void Start() override;

 private:
  // Endless: a picture out of the first `pictures`, then a wait of `seconds` of game time.
  engine::Routine ChangeSprites(int pictures, float seconds);
};

}  // namespace game
