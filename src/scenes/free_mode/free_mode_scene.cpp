/*
 * Assembles the free-drive scene in one pass: the controller is created first, then the map,
 * screens, camera and cars, whose handles are written into the controller's fields. Buttons reach
 * the controller through listeners that hold a handle and look it up again on each click. Order
 * matters because later steps use earlier results: the cars need the map's spawn, the controller
 * needs both map and screens, and the driving helpers need the controls in ui.driving.
 */
#include "scenes/cars/chase_camera_setup.h"
#include "scenes/free_mode/free_mode_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/driving/booster.h"
#include "game/driving/test_script.h"
#include "game/free_mode/free_mode_controller.h"
#include "game/scene_refs/object_names.h"
#include "platform/vehicle/chase_camera.h"
#include "scenes/autoplay.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/free_mode/free_mode_map.h"
#include "scenes/free_mode/free_mode_ui.h"
#include "scenes/free_mode/gift_box.h"
#include "scenes/level_scene/car_feedback_wiring.h"
#include "scenes/level_scene/driving_controls_wiring.h"
#include "scenes/level_scene/driving_hud_wiring.h"
#include "scenes/level_scene/level_play_wiring.h"
#include "scenes/level_scene/level_skies.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {
namespace {

using engine::SceneObject;
using Controller = game::freeModeController;

// Every car of the catalogue at the spawn point, hidden: the controller shows the chosen one.
void placeCars(engine::World& w, const FreeModeMap& map, Controller& c) {
  // Without a spawn object the cars go to (0, 1, 0) with a default rotation, so the build still
  // completes.
  const SceneObject* spawn = map.spawn.get();
  const engine::Vec3 at = spawn ? spawn->transform().position() : engine::Vec3{0, 1, 0};
  const engine::Quat facing = spawn ? spawn->transform().rotation() : engine::Quat{};
  // Appending in catalogue order makes a car's position in vehicals its catalogue index: vehicle 0
  // comes first, vehicle 1 second. Skipping one would shift those after it.
  for (size_t v = 0; v < carCatalogue().vehicles.size(); ++v) {
    SceneObject& car = w.instantiate(playerCarTemplate(static_cast<int>(v)), at, facing);
    car.setActive(false);
    c.vehicals.push_back(car.handle());
  }
}

// The listener outlives this function, so it captures copies of the controller handle and of the
// call, not references. An empty button handle gets no listener, and a click after the controller
// is gone does nothing.
template <class Call>
void onClick(const engine::Handle<engine::Button>& button, const engine::Handle<Controller>& controller, Call call) {
  if (engine::Button* b = button.get())
    b->onClick.addListener([controller, call](engine::Button& pressed) {
      if (Controller* c = controller.get()) call(*c, pressed);
    });
}

void bindButtons(const FreeModeUi& ui, const engine::Handle<Controller>& controller) {
  // ButtonClick receives the pressed button, so one handler can serve the whole list; the two
  // panel buttons below have operations of their own and ignore that argument.
  for (const auto& b : ui.clickButtons) onClick(b, controller, [](Controller& c, engine::Button& p) { c.ButtonClick(p); });
  onClick(ui.girlOk, controller, [](Controller& c, engine::Button&) { c.girlOk(); });
  onClick(ui.RewardOK, controller, [](Controller& c, engine::Button&) { c.RewardOK(); });
}

// The ad test buttons call the TestScript operation of their own name.
void bindAdTests(const FreeModeUi& ui) {
  SceneObject* panel = ui.adTestPanel.get();
  if (panel == nullptr) return;
  // One TestScript on the panel serves all the test buttons; without a panel none is created and
  // the buttons stay unbound.
  const engine::Handle<game::TestScript> script = panel->addComponent<game::TestScript>().handle<game::TestScript>();
  struct Test {
    std::string_view name;
    void (game::TestScript::*call)();
  };
  static constexpr Test kTests[] = {{"ShowFBBanner", &game::TestScript::ShowFBBanner},
                                    {"HideFBBanner", &game::TestScript::HideFBBanner},
                                    {"ShowBanner", &game::TestScript::ShowBanner},
                                    {"HideBanner", &game::TestScript::HideBanner},
                                    {"Showint", &game::TestScript::Showint}};
  // The match on the object's name is exact, including case: "Showint" is bound, "ShowInt" would
  // not be. A button whose name is not in the table gets no listener.
  for (const auto& b : ui.adTestButtons)
    if (engine::Button* button = b.get())
      for (const Test& t : kTests)
        if (button->gameObject().name() == t.name)
          button->onClick.addListener([script, call = t.call](engine::Button&) {
            if (game::TestScript* s = script.get()) (s->*call)();
          });
}

void addSound(engine::World& w) {
  w.createObject("soundPlay").addComponent<engine::AudioSource>().clip = SoundBank::shared().clip("click");
  // The splash's music plays on through every scene; a free drive started without it plays its own.
  if (w.findIncludingInactive(game::names::kMusic) != nullptr) return;
  // An inactive music object also counts as present, so this source is made only when the search
  // finds none at all; a second looping track would play over the first.
  auto& music = w.createObject("bg").addComponent<engine::AudioSource>();
  music.clip = SoundBank::shared().clip("music");
  music.loop = true;
  music.group = engine::AudioGroup::Music;
  music.playOnAwake = true;
}

// The map and ui structs are locals of the builder and end with it, so the controller keeps its
// own copies of their handles.
void fillController(Controller& c, const FreeModeMap& map, const FreeModeUi& ui) {
  // Daylight only: the map has no headlights or lit road for a night. The last sky is the
  // garage's studio light and is never picked.
  c.skyboxes = daylightSkies(freeModeLoop());
  c.giftBox = giftBoxTemplate();
  c.giftPos = map.giftPos;
  c.giftApearTime = {30, 45, 60};
  c.girlPanel = ui.girlPanel;
  c.rewardPanel = ui.rewardPanel;
  c.TimerText = ui.TimerText;
  c.coins = {250, 500, 1000};
  c.stars = {1, 2, 3};
  c.scors = {200, 500, 1000};
  c.rewardText = ui.rewardText;
  c.pausPanel = ui.pausPanel;
}

}  // namespace

void buildFreeModeScene(engine::World& world) {
  // The scope is a named variable so that it lasts until the function returns; an unnamed
  // temporary would end on this line and cover none of the building below.
  const engine::World::BuildScope scope(world);
  SceneObject& controllerObject = world.createObject("freeModeController");
  auto& controller = controllerObject.addComponent<Controller>();
  const FreeModeMap map = buildFreeModeMap(world);
  const FreeModeUi ui = buildFreeModeUi(world);
  SceneObject& chase = world.createObject("drivekitCamera");
  chase.addComponent<engine::Camera>();
  addChaseCamera(chase);
  placeCars(world, map, controller);
  addCarEffects(world);
  fillController(controller, map, ui);
  const engine::Handle<Controller> handle = controller.handle<Controller>();
  bindButtons(ui, handle);
  bindAdTests(ui);
  // Nitro never drains in free drive (the booster knows the scene by name).
  bindBooster(world, ui.driving);
  bindAirControl(world, ui.driving);
  // FreeDrive leaves out the run clock, checkpoints, ghost row and split panel, puts no condition
  // on recovery, and limits the car to 680 m either side of the origin instead of a margin around
  // the road.
  addDrivingHudAndRecovery(world, ui.driving, DrivenMap::FreeDrive);
  addSound(world);
  if (autoplayEnabled()) addAutopilot(world);
}

}  // namespace scenes
