#pragma once
// Puts level play into a level scene ("LevelsScene" or "ImpossibleStunts"): the level controller
// with its screens, sounds and cameras, the nitro button with its gauge and flame, the result
// panels' driving-button switches, the air-brake and gas bindings, and the intro fly-around.
// The scene builder supplies the content: the 15 level roots (hidden), the skies and the car
// templates (playerCarTemplate gives the garage's cars with the player's components).
//
//   scenes::LevelPlayContent content;
//   content.levels = roots;  content.skyboxes = skies;
//   scenes::addLevelPlayComponents(world, content);
//
// Objects it makes, by name: "GamePlayController" (with the StuntEnabler latch),
// "drivekitCamera" (chase camera), "FinishCamera", "IntroCamera" (with its "IntroCanvas" and
// overlay "IntroOverlay"), "soundPlay", "bg" (music), "NosPartical", and the screens of
// level_ui.h.
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "scenes/level_scene/level_ui.h"

namespace engine {
class SceneObject;
struct SkyMaterial;
}  // namespace engine
namespace game {
class GamePlayController;
}

namespace scenes {

struct LevelPlayContent {
  std::vector<engine::Handle<engine::SceneObject>> levels;  // level index 0..14
  std::vector<std::shared_ptr<const engine::SkyMaterial>> skyboxes;
  std::vector<engine::Template> vehicals;  // empty: playerCarTemplate(0..9)
  int introSeconds = 5;                    // whole seconds of the fly-around
};

struct LevelPlay {
  engine::Handle<game::GamePlayController> controller;
  engine::Handle<engine::SceneObject> chaseCamera, finishCamera, introCamera;
  LevelUi ui;
};

LevelPlay addLevelPlayComponents(engine::World& world, LevelPlayContent content);

// A garage car ready to play: the car template with the trigger handler (playercontroller) and
// the air control (Air_Manager, pushing along the car's own forward), its controls locked until
// the level releases them.
engine::Template playerCarTemplate(int vehicle);

}  // namespace scenes
