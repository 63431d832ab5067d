#pragma once
// The splash scene: asks for the rectangle ad and the banner, keeps the background music alive
// for the whole run, keeps the screen awake and, after 6 seconds of real time (so even with the
// game paused), starts loading "Main" in the background. The bar meanwhile grows by 0.1 per
// second of game time: a timer display, about 60% when the load starts, not a load measure.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class SplashScript : public engine::Component {
 public:
  engine::Handle<engine::Image> slider;
  engine::Handle<engine::Text> ProgressText;
  engine::Handle<engine::SceneObject> music;  // plays the background music
  static engine::Handle<SplashScript> instance;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadMainAfterWait();
};

}  // namespace game
