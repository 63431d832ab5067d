/*
 * Assembles the main scene: first the car stats setter, then the showroom, click sound and
 * canvases, then the screens, and last the controller that ties them together. Each builder
 * returns a struct of handles, and wireMainMenu receives them all at once, so everything it binds
 * must be built before it.
 */
#include "scenes/main_scene/main_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/upgarde_prefrence_setter.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/main_scene/garage_ui.h"
#include "scenes/main_scene/main_menu_wiring.h"
#include "scenes/main_scene/main_screen_ui.h"
#include "scenes/main_scene/options_ui.h"
#include "scenes/main_scene/showroom.h"
#include "scenes/main_scene/tutorial_hints.h"
#include "scenes/social_objects.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {

namespace ui = engine::ui;

// Canvas order: the screens, their panels above them, the tutorial hints on top.
constexpr int kScreenLayer = 0;
constexpr int kPanelLayer = 10;
constexpr int kHintLayer = 20;

void buildMainScene(engine::World& world) {
  // Lives until the function returns, so the whole scene is built inside it.
  const engine::World::BuildScope scope(world);
  // Writes the first-run car stats before the controller's start shows them.
  world.createObject("UpgardePrefrenceSetter").addComponent<game::UpgardePrefrenceSetter>();

  const data::VehicleCatalogue& catalogue = carCatalogue();
  const Showroom showroom = buildShowroom(world);

  engine::SceneObject& click = world.createObject("sound");
  auto& clickSource = click.addComponent<engine::AudioSource>();
  clickSource.clip = SoundBank::shared().clip("click");

  engine::SceneObject& screen = ui::makeCanvas(world, "MenuCanvas", kScreenLayer).gameObject();
  engine::SceneObject& panels = ui::makeCanvas(world, "PanelCanvas", kPanelLayer).gameObject();
  engine::SceneObject& hintLayer = ui::makeCanvas(world, "TutorialCanvas", kHintLayer).gameObject();
  // The main screen and the garage share the same two canvases: their screens go on one and their
  // panels on the other.
  const MainScreenUi mainScreen = buildMainScreenUi(screen, panels);
  const GarageUi garage = buildGarageUi(screen, panels, catalogue);
  if (engine::Button* options = mainScreen.options.get()) buildOptionsUi(panels, *options);
  // Both backgrounds are dereferenced unchecked, so the two screens must be built before the
  // hints.
  const TutorialHints hints = buildTutorialHints(hintLayer, *mainScreen.MainBg.get(), *garage.CarBg.get());

  auto& controller = world.createObject("MainMenuController").addComponent<game::MainMenuController>();
  // The parts struct holds references, several of them to locals of this function, so it must not
  // be kept after the call; the handles inside may be copied.
  wireMainMenu(controller, {catalogue, showroom, mainScreen, garage, hints, click});
  // Sign-in and rate-us are hooked up here, and options above, because bindControls does not bind
  // them.
  if (engine::Button* signIn = mainScreen.signIn.get()) addGPGEnabler(screen, *signIn);
  if (engine::Button* rateUs = mainScreen.rateUs.get()) addReview(screen, *rateUs);
}

}  // namespace scenes
