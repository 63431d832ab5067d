#pragma once
// The free-drive screens, named as freeModeController and QA scripts expect:
//   driving canvas "DrivekitCanvas" (tag "DrivekitCanvas"): "Left", "Right", "Brake", "Gas", the
//     nitro button "NOS" with its gauge "fillBg" / "fillNos", "AirBrake", the pause button "Paus",
//     the countdown "TimerText" and the gift finder "giftFinder" (arrow "giftArrowLeft" /
//     "giftArrowRight" / "giftArrowAhead", distance "giftDistance");
//   panels canvas: the hint panel "girlPanel" with its button "girlOk", the reward panel
//     "rewardPanel" with "rewardText" and "RewardOK", the pause panel "pausPanel" with "Resume",
//     "Restart", "Home" and the four promotion buttons;
//   debug canvas: "AdTest" toggles the ad test panel "adTestPanel" ("ShowFBBanner",
//     "HideFBBanner", "ShowBanner", "HideBanner", "Showint").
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

struct FreeModeUi {
  kit::DrivingKit driving;
  engine::Handle<engine::Text> TimerText;
  engine::Handle<engine::SceneObject> girlPanel, rewardPanel, pausPanel;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Button> girlOk, RewardOK;
  // Pause, resume, restart, home and promotion buttons: all go to ButtonClick.
  std::vector<engine::Handle<engine::Button>> clickButtons;
  std::vector<engine::Handle<engine::Button>> adTestButtons;  // named after TestScript's operations
  engine::Handle<engine::SceneObject> adTestPanel;
};

FreeModeUi buildFreeModeUi(engine::World& world);

}  // namespace scenes
