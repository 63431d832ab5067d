#pragma once
// The mode selection ("ModeSelection"): the two level families and free drive. A family button
// loads that family's level selection 4 seconds of real time after the tap, behind the loading
// picture (and an interstitial once the tutorial is over and the player has got past level 6 of
// either family); free drive loads at once. The screen shows the saved totals and moves the
// tutorial from step 4 to 5 after one second.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class modeselection : public engine::Component {
 public:
  std::array<engine::Handle<engine::Text>, 3> upperlayerText;  // coins, score, stars
  engine::Handle<engine::SceneObject> loading;                 // shown while a scene loads
  engine::Handle<engine::Image> loadingfill;                   // its bar, full in 5 s of game time
  engine::Handle<engine::Image> Tutstates;                     // the tutorial hint of this screen

  // A family button: sceneStatus is its level selection scene's name.
  void SceneLoad(std::string sceneStatus);
  // The free-drive button: scene number 4.
  void FreeMode();
  void back();
  // Kept for scene data that binds it: it names SceneLoad without a scene, so it loads nothing
  // (and says so) 2 seconds later.
  void levelselectionMode();
  // The tutorial step 4 -> 5, with its hint, one second after the screen starts.
  void Tutstats();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadAfterRealWait(std::string sceneName);
};

}  // namespace game
