#pragma once
// The garage's loading bar, shown while the main menu waits to load the next scene: it starts at
// 22% each time it is shown (the wait is short, so it never looks empty) and grows by 0.1 per
// second of game time.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Loading_Garage : public engine::Component {
 public:
  engine::Handle<engine::Image> slider;
  engine::Handle<engine::Text> ProgressText;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
