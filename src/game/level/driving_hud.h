#pragma once
// What the driver sees while driving: the car's speed in km/h and, in a level, the running time
// to the hundredth and the checkpoints passed of the level's total. In free drive
// only the speed shows; the time and checkpoint texts are hidden. A thin gauge shows the nitro
// left, as the nitro button's ring does.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace platform {
class VehicleController;
}

namespace game {

class DrivingHud : public engine::Component {
 public:
  engine::Handle<engine::Text> speedText;       // "123"
  engine::Handle<engine::Text> runTimeText;     // "0:34.27"
  engine::Handle<engine::Text> checkpointText;  // "1 / 3"
  engine::Handle<engine::Image> nitroGauge;     // follows the nitro button's gauge

 protected:
  void Update() override;

 private:
  static void show(const engine::Handle<engine::Text>& text, const std::string& value, bool shown);
  engine::Handle<platform::VehicleController> car_;
  int checkpointTotal_ = -1;  // counted once the level's car is there
};

}  // namespace game
