#pragma once
// Fills the main scene's MainMenuController from the built screens and binds every control to
// its operation: the dispatched buttons to ButtonClick, the thumbnails to right(v), the next
// button to BuyVehical, the panels' buttons, the sliders, the quality arrows, the hints' OK
// buttons, the stand offset control and the strip position.
#include "engine/core/world.h"
#include "scenes/data/vehicle_catalogue_loader.h"
#include "scenes/main_scene/garage_ui.h"
#include "scenes/main_scene/main_screen_ui.h"
#include "scenes/main_scene/showroom.h"
#include "scenes/main_scene/tutorial_hints.h"

namespace engine {
class SceneObject;
}
namespace game {
class MainMenuController;
}

namespace scenes {

struct MainSceneParts {
  const data::VehicleCatalogue& catalogue;
  const Showroom& showroom;
  const MainScreenUi& mainScreen;
  const GarageUi& garage;
  const TutorialHints& hints;
  engine::SceneObject& clickSound;
};

void wireMainMenu(game::MainMenuController& controller, const MainSceneParts& parts);

// The garage's car on the stand: the showroom car of `vehicle`, named "instantiatedCar" (the
// field that holds it) so that scripts find it apart from the thumbnails "Car0".."Car9".
engine::Template standCarTemplate(int vehicle);

}  // namespace scenes
