#pragma once
// The screens over a driven car (the levels and free drive): the driving canvas with its pedals,
// arrows, nitro and pause button, and the pause panel. Each HUD item is one builder call here,
// so a new item (a readout, another button) is one more call and one more handle.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class World;
}  // namespace engine

namespace game {
class TouchControls;
}

namespace scenes::kit {

// The totals bar the level panels show across the top, in canvas units.
inline constexpr float kTotalsBarHeight = 72;

// The driving canvas "DrivekitCanvas" (tag "DrivekitCanvas") with its DrivingInputs: "Left",
// "Right", "Brake", "Gas", "AirBrake", the nitro button "NOS" with its gauge "fillBg" / "fillNos"
// (in the group "TouchControls", drawn for a touch player only), and the pause button "Paus",
// laid out in "DriveArea" clear of the banner shown while driving.
struct DrivingKit {
  engine::Handle<engine::SceneObject> canvas;
  engine::Handle<engine::SceneObject> gas, brake, left, right, nos, airBrake;
  engine::Handle<engine::Image> fillNos, fillBg;
  engine::Handle<engine::Button> pause;
  engine::Handle<game::TouchControls> touchControls;  // scenes add their input-aware hints to it
};
DrivingKit buildDrivingKit(engine::World& world);

// The pause panel "pausPanel": "Resume", "Restart", "Home" and the four promotion buttons;
// shown with the rectangle ad and, if the screen has one, its totals bar (reserveTop).
struct PausePanel {
  engine::Handle<engine::SceneObject> panel;
  std::vector<engine::Handle<engine::Button>> buttons;  // resume, restart, home
  std::vector<engine::Handle<engine::Button>> promotions;
};
PausePanel buildPausePanel(engine::SceneObject& canvas, float reserveTop = 0);

}  // namespace scenes::kit
