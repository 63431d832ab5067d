#pragma once
// The level scenes' screens: the driving canvas with the on-screen inputs, the totals bar, and
// the complete, fail, pause and prompt panels, named as the level controller and QA scripts
// expect. Returns the objects the controller's fields take.
#include <array>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace scenes {

struct LevelUi {
  engine::Handle<engine::SceneObject> drivekitCanvas;
  engine::Handle<engine::SceneObject> completePanel, onClaimActiveButtons, hideClaimButton;
  engine::Handle<engine::SceneObject> failPanel, pausPanel, RevivePanel, rateusPanel, likePanel;
  engine::Handle<engine::SceneObject> CivicUnlockPanel, upperBar, loading;
  engine::Handle<engine::Text> coinsText, scoreText, StarText, levelNumber, timetext;
  engine::Handle<engine::Text> totalScorShow, totalCoinsShow;
  std::array<engine::Handle<engine::Image>, 3> starsprite;
  std::array<engine::Handle<engine::Text>, 2> cliamText;
  // Every panel button, for the scene builder to route to the controller's handler.
  std::vector<engine::Handle<engine::Button>> panelButtons;
};

LevelUi buildLevelUi(engine::World& world);

}  // namespace scenes
