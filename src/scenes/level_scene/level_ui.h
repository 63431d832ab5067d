#pragma once
// The level scenes' screens, named as the level components and QA scripts expect:
//   driving canvas "DrivekitCanvas" (tag "DrivekitCanvas"): "Left", "Right", "Brake", "Gas", the
//     nitro button "NOS" with its gauge "fillBg" / "fillNos", "AirBrake", the pause button "Paus"
//     and the caption "levelNumber";
//   panels canvas: the totals bar "upperBar", the complete panel (stars "starsprite0..2",
//     "timetext", "coinsText", "scoreText", claim group "hideClaimButton" with "Claim" / "Claim*2"
//     and their captions "cliamText0/1", navigation group "onClaimActiveButtons" with "Restart",
//     "Home", "Next"), the fail panel with "RevivePanel" / "Revive", the pause panel with the
//     promotion buttons, the like, rate-us and buy-a-car prompts, the tutorial hints and the
//     loading panel "LoadingPanel" (scenes/navigation/loading_panel.h).
// Returns the objects the level components' fields take; the wiring (level_play_wiring.h)
// hands them over.
#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "scenes/ui_kit/driving_hud.h"
#include "scenes/ui_kit/widgets.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace scenes {

struct LevelUi {
  kit::DrivingKit driving;
  // Panels, in the order of the level controller's fields.
  engine::Handle<engine::SceneObject> completePanel, onClaimActiveButtons, hideClaimButton;
  engine::Handle<engine::SceneObject> failPanel, pausPanel, RevivePanel, rateusPanel, likePanel;
  engine::Handle<engine::Text> coinsText, scoreText, StarText, levelNumber;
  engine::Handle<engine::SceneObject> levelCaption;  // the pill holding levelNumber
  std::array<engine::Handle<engine::Image>, 3> starsprite;
  std::array<engine::Handle<engine::Text>, 2> cliamText;
  engine::Handle<engine::SceneObject> CivicUnlockPanel, upperBar;
  engine::Handle<engine::Text> timetext, totalScorShow, totalCoinsShow;
  engine::Handle<engine::SceneObject> loading;
  engine::Handle<engine::SceneObject> driveHint, claimHint;
  // Every outcome, pause and prompt button (routed to PanelButtonClick), and the promotion
  // buttons (routed to ButtonClick).
  std::vector<engine::Handle<engine::Button>> panelButtons;
  std::vector<engine::Handle<engine::Button>> promoButtons;
};

LevelUi buildLevelUi(engine::World& world);

}  // namespace scenes
