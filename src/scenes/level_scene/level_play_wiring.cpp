/*
 * Assembles level play in one pass and ties the parts together through handles. The controller
 * object comes first, then the screens and cameras, whose handles collect in a LevelPlay;
 * fillController copies them into the controller, and the button and driving bindings follow.
 * Clicks travel from a button through a listener to the controller. The steps depend on each
 * other: a handle copied before its object exists would stay empty, so a new part must be made
 * before the step that reads it.
 */
#include "scenes/cars/chase_camera_setup.h"
#include "scenes/level_scene/level_play_wiring.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/driving/air_manager.h"
#include "game/driving/booster.h"
#include "game/driving/level_complete.h"
#include "game/driving/level_fail.h"
#include "game/driving/scene_camera_rotator.h"
#include "game/level/game_play_controller.h"
#include "game/garage/car_color_changer.h"
#include "game/level/playercontroller.h"
#include "game/level/stunt_enabler.h"
#include "game/scene_refs/object_names.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_template.h"
#include "scenes/level_scene/car_feedback_wiring.h"
#include "scenes/level_scene/driving_controls_wiring.h"
#include "scenes/level_scene/intro_camera_flight.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::SceneObject;

constexpr int kChaseDepth = 0;
constexpr int kFinishDepth = 5;
constexpr int kIntroDepth = 10;

// Returns the component, not its object, so the caller can still adjust it; the music source has
// its playOnAwake and clip changed after this call.
engine::AudioSource& soundObject(engine::World& world, const char* name, const char* clip, bool loop,
                                 engine::AudioGroup group) {
  auto& source = world.createObject(name).addComponent<engine::AudioSource>();
  source.clip = SoundBank::shared().clip(clip);
  source.loop = loop;
  source.group = group;
  return source;
}

SceneObject& cameraObject(engine::World& world, const char* name, int depth) {
  SceneObject& o = world.createObject(name);
  o.addComponent<engine::Camera>().depth = depth;
  return o;
}

// The intro camera with its letterbox and the pulsing "GET READY!" overlay.
SceneObject& introCamera(engine::World& world, SceneObject& chase, int seconds) {
  SceneObject& cam = cameraObject(world, "IntroCamera", kIntroDepth);
  engine::Canvas& canvas = ui::makeCanvas(world, "IntroCanvas", 30);
  canvas.gameObject().transform().setParent(&cam, false);
  // The loop value serves as both anchor and selector: 0 puts a bar on the bottom edge, 1 on the
  // top. The width of 4000 covers wide screens without stretching, and with raycasts off the bars
  // take no taps.
  for (const float top : {0.0f, 1.0f})
    ui::makePanel(canvas.gameObject(), top > 0 ? "IntroBarTop" : "IntroBarBottom",
                  ui::Layout::at({0.5f, top}, {4000, 70}), engine::Color{0, 0, 0, 0.85f})
        .setRaycastTarget(false);
  ui::TextStyle style;
  style.size = 72;
  style.bold = true;
  style.effect = engine::TextEffect::None;  // the pulse fades the text's own alpha only
  // Raised 110 from the bottom edge, the text clears the lower bar, which is 70 high, by 40.
  engine::Text& overlay = ui::makeText(canvas.gameObject(), "IntroOverlay", ui::Layout::at({0.5f, 0}, {900, 110}, {0, 110}),
                                       "GET READY!", style);
  // The rotator's timer and the flight's duration come from the same seconds, so the camera
  // reaches the end of its path as the timer runs out. Change one and the intro is cut short or
  // stands still at the last point.
  auto& rotator = cam.addComponent<game::SceneCameraRotator>();
  rotator.timer = static_cast<float>(seconds);
  rotator._sprite = overlay.gameObject().handle();
  rotator.drivekit_camera = chase.handle();
  cam.addComponent<IntroCameraFlight>().duration = static_cast<float>(seconds);
  return cam;
}

// Each listener holds its own copy of the handle and resolves it at the click, so a button that
// outlives the controller does nothing instead of reaching a dead object. Button handles that
// resolve to nothing are skipped.
void bindPanels(const LevelUi& screens, const engine::Handle<game::GamePlayController>& controller) {
  for (const auto& b : screens.panelButtons)
    if (engine::Button* button = b.get())
      button->onClick.addListener([controller](engine::Button& pressed) {
        if (game::GamePlayController* c = controller.get()) c->PanelButtonClick(pressed);
      });
  // Promotion buttons are kept in a list of their own because they go to ButtonClick, while the
  // panel buttons go to PanelButtonClick.
  for (const auto& b : screens.promoButtons)
    if (engine::Button* button = b.get())
      button->onClick.addListener([controller](engine::Button& pressed) {
        if (game::GamePlayController* c = controller.get()) c->ButtonClick(pressed);
      });
}

// Works for a component type that has gas, brake, left, right and nos fields taking the driving
// kit's handles. The component sits on the panel itself, and a panel that was not built is passed
// over.
template <class Switch>
void addButtonSwitch(const engine::Handle<SceneObject>& panel, const LevelUi& screens) {
  SceneObject* p = panel.get();
  if (p == nullptr) return;
  auto& s = p->addComponent<Switch>();
  s.gas = screens.driving.gas;
  s.brake = screens.driving.brake;
  s.left = screens.driving.left;
  s.right = screens.driving.right;
  s.nos = screens.driving.nos;
}

// Takes the vehicle, level and sky lists out of content by moving them, so they must not be read
// from it afterwards. The cameras in play and the screens in s have to be filled in already, since
// their handles are copied as they are at this moment.
void fillController(game::GamePlayController& gpc, LevelPlayContent& content, const LevelUi& s, const LevelPlay& play,
                    SceneObject& soundPlay, SceneObject& bg) {
  gpc.vehicals = std::move(content.vehicals);
  // With no templates supplied, the list gets one per catalogue vehicle in catalogue order, so the
  // list index equals the vehicle number: entry 3 builds vehicle 3.
  if (gpc.vehicals.empty())
    for (size_t v = 0; v < carCatalogue().vehicles.size(); ++v) gpc.vehicals.push_back(playerCarTemplate(static_cast<int>(v)));
  gpc.levels = std::move(content.levels);
  gpc.skyboxes = std::move(content.skyboxes);
  gpc.completePanel = s.completePanel;
  gpc.onClaimActiveButtons = s.onClaimActiveButtons;
  gpc.hideClaimButton = s.hideClaimButton;
  gpc.failPanel = s.failPanel;
  gpc.pausPanel = s.pausPanel;
  gpc.RevivePanel = s.RevivePanel;
  gpc.rateusPanel = s.rateusPanel;
  gpc.likePanel = s.likePanel;
  gpc.coinsText = s.coinsText;
  gpc.scoreText = s.scoreText;
  gpc.StarText = s.StarText;
  gpc.levelNumber = s.levelNumber;
  gpc.starsprite = s.starsprite;
  gpc.cliamText = s.cliamText;
  gpc.CivicUnlockPanel = s.CivicUnlockPanel;
  gpc.completesound = SoundBank::shared().clip("complete");
  gpc.onClaimSound = SoundBank::shared().clip("star");
  gpc.scoreCountSound = SoundBank::shared().clip("coin");
  gpc.drivekitCamera = play.chaseCamera;
  gpc.FinishCamera = play.finishCamera;
  gpc.soundPlay = soundPlay.handle();
  gpc.bg = bg.handle();
  gpc.upperBar = s.upperBar;
  // The list holds two entries in either case: without a pause button the second is an empty
  // handle, not a missing element.
  gpc.hudUnderTotals = {s.levelCaption, s.driving.pause.get() ? s.driving.pause->gameObject().handle()
                                                               : engine::Handle<engine::SceneObject>{}};
  gpc.timetext = s.timetext;
  gpc.totalScorShow = s.totalScorShow;
  gpc.totalCoinsShow = s.totalCoinsShow;
  gpc.loading = s.loading;
  gpc.driveHint = s.driveHint;
  gpc.claimHint = s.claimHint;
}

}  // namespace

// Returns a recipe: no car is made until the template is called with a world, and each call builds
// another one. The vehicle number is captured by value, so the template can be stored after this
// function has returned.
engine::Template playerCarTemplate(int vehicle) {
  return [vehicle](engine::World& world) -> SceneObject& {
    engine::World::BuildScope scope(world);
    // The plain car is built first because the steps below look up its body and its vehicle
    // controller; a car lacking either goes without the paint or the lock.
    SceneObject& car = carTemplate(vehicle)(world);
    car.addComponent<game::playercontroller>();
    car.addComponent<game::Air_Manager>();
    addCarFeedback(world, car);
    // The body wears the paint the player chose in the garage.
    if (SceneObject* body = car.transform().find(game::names::kCarBody)) body->addComponent<game::CarColorChanger>();
    // Held still until the level controller releases the controls.
    if (auto* vc = car.getComponent<platform::VehicleController>()) vc->canControl = false;
    return car;
  };
}

// Content is taken by value because its lists are moved into the controller; a caller that no
// longer needs its copy can move it in.
LevelPlay addLevelPlayComponents(engine::World& world, LevelPlayContent content) {
  engine::World::BuildScope scope(world);
  LevelPlay play;
  // The controller first: its start spawns the car the other components look for.
  SceneObject& controllerObject = world.createObject("GamePlayController");
  controllerObject.addComponent<engine::AudioSource>();
  auto& gpc = controllerObject.addComponent<game::GamePlayController>();
  controllerObject.addComponent<game::StuntEnabler>();  // the latch the "Enabler" volumes trip
  play.controller = gpc.handle<game::GamePlayController>();

  // The screens come before the bindings and the controller's fields, which read their handles
  // from play.ui.
  play.ui = buildLevelUi(world);
  addCarEffects(world);
  SceneObject& chase = cameraObject(world, "drivekitCamera", kChaseDepth);
  addChaseCamera(chase);
  chase.setActive(false);  // shown by the controller once the car stands at the spawn point
  SceneObject& finish = cameraObject(world, "FinishCamera", kFinishDepth);
  finish.setActive(false);
  play.chaseCamera = chase.handle();
  play.finishCamera = finish.handle();
  // The chase camera must exist by now, as the intro's rotator keeps a handle to it.
  play.introCamera = introCamera(world, chase, content.introSeconds).handle();

  SceneObject& soundPlay = soundObject(world, "soundPlay", "click", false, engine::AudioGroup::Effects).gameObject();
  // The splash's music plays on through every scene; only a level started without it (a test, the
  // demo) plays the loop itself, so there are never two tracks at once.
  const bool runMusic = world.findIncludingInactive(game::names::kMusic) != nullptr;
  // The object is made even when other music is running, so that the controller's bg handle has
  // something to refer to. In that case the source neither plays on awake nor keeps a clip.
  auto& music = soundObject(world, "bg", "music", true, engine::AudioGroup::Music);
  music.playOnAwake = !runMusic;
  if (runMusic) music.clip.reset();

  fillController(gpc, content, play.ui, play, soundPlay, music.gameObject());
  bindPanels(play.ui, play.controller);
  bindBooster(world, play.ui.driving);
  bindAirControl(world, play.ui.driving);
  addButtonSwitch<game::LevelComplete>(play.ui.completePanel, play.ui);
  addButtonSwitch<game::LevelFail>(play.ui.failPanel, play.ui);
  return play;
}

}  // namespace scenes
