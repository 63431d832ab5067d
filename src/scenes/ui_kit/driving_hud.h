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

namespace scenes::kit {

// The panels shown together with the rectangle ad (pause, fail) keep clear of it: the ad takes
// 300x250 of the short side's 360 units in the top-left corner, which is 600x500 canvas units,
// so their cards are at most this wide and pinned to the right edge.
inline constexpr float kBesideAdWidth = 650;
inline constexpr engine::Vec2 kBesideAdAnchor{1, 0.5f};
inline constexpr engine::Vec2 kBesideAdOffset{-20, -30};

// The driving canvas "DrivekitCanvas" (tag "DrivekitCanvas") with its DrivingInputs: "Left",
// "Right", "Brake", "Gas", "AirBrake", the nitro button "NOS" with its gauge "fillBg" / "fillNos",
// and the pause button "Paus".
struct DrivingKit {
  engine::Handle<engine::SceneObject> canvas;
  engine::Handle<engine::SceneObject> gas, brake, left, right, nos, airBrake;
  engine::Handle<engine::Image> fillNos, fillBg;
  engine::Handle<engine::Button> pause;
};
DrivingKit buildDrivingKit(engine::World& world);

// The pause panel "pausPanel": "Resume", "Restart", "Home" and the four promotion buttons.
struct PausePanel {
  engine::Handle<engine::SceneObject> panel;
  std::vector<engine::Handle<engine::Button>> buttons;  // resume, restart, home
  std::vector<engine::Handle<engine::Button>> promotions;
};
PausePanel buildPausePanel(engine::SceneObject& canvas);

}  // namespace scenes::kit
