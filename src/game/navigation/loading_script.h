#pragma once
// The loading panel of the level scenes: one sub-panel per occasion, each with a progress bar
// and a percentage. Showing the panel requests the rectangle ad and the banner and shows the
// sub-panel that Loading_Index names; its bar then grows by 0.1 per second of game time (so it
// stands still while the game is paused). Hiding the panel empties every sub-panel, and after a
// navigation (index 0) also takes the banner and the rectangle ad down; after the finish, pause
// or game-over panels the outcome panel that follows keeps them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class LoadingScript : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> LoadingPanels;  // one sub-panel per occasion
  // Which sub-panel to show: 0 navigation, 1 finish, 2 pause, 3 game over. Written by the level
  // flows before they show the panel; keeps its value across scene loads.
  static int Loading_Index;
  std::vector<engine::Handle<engine::Image>> slider;        // one bar per sub-panel
  std::vector<engine::Handle<engine::Text>> ProgressText;   // one percentage per sub-panel

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
