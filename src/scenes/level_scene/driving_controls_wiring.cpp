/*
 * Connects the driving canvas's buttons to the nitro and air control. The booster is created here
 * on the nitro button and reached through a handle, whereas the air control is searched for in the
 * world at each press, so changing cars needs no rebinding. Controls that the canvas lacks are
 * skipped.
 */
#include "scenes/level_scene/driving_controls_wiring.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/driving/air_manager.h"
#include "game/driving/booster.h"
#include "scenes/level_scene/nitro_flame.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {

void bindBooster(engine::World& world, const kit::DrivingKit& controls) {
  engine::SceneObject* nos = controls.nos.get();
  // Without a nitro button there is no booster, sound or flame.
  if (nos == nullptr) return;
  auto& booster = nos->addComponent<game::Booster>();
  booster.racer = controls.canvas;
  booster.fillNos = controls.fillNos;
  booster.fillBg = controls.fillBg;
  auto& sound = nos->addComponent<engine::AudioSource>();
  sound.clip = SoundBank::shared().clip("nitro");
  sound.loop = true;
  const engine::Handle<game::Booster> handle = booster.handle<game::Booster>();
  auto* button = nos->getComponent<engine::Button>();
  // Nitro works by holding: pressing calls boosterin and letting go calls boosterout, so the two
  // listeners belong together.
  button->onPointerDown.addListener([handle](engine::Button&) {
    if (game::Booster* b = handle.get()) b->boosterin();
  });
  button->onPointerUp.addListener([handle](engine::Button&) {
    if (game::Booster* b = handle.get()) b->boosterout();
  });
  makeNitroFlame(world);
}

void bindAirControl(engine::World& world, const kit::DrivingKit& controls) {
  // The world outlives every button it holds.
  auto airManager = [&world]() { return world.findComponent<game::Air_Manager>(); };
  // The search result is checked on every press, so pressing before any car carries an air control
  // does nothing.
  if (engine::SceneObject* air = controls.airBrake.get()) {
    auto* button = air->getComponent<engine::Button>();
    button->onPointerDown.addListener([airManager](engine::Button&) {
      if (game::Air_Manager* a = airManager()) a->OnAirBrakePressed();
    });
    button->onPointerUp.addListener([airManager](engine::Button&) {
      if (game::Air_Manager* a = airManager()) a->onAirBrakeOut();
    });
  }
  // Gas reports only its press to the air control, while the air brake reports its release too.
  if (engine::SceneObject* gas = controls.gas.get())
    gas->getComponent<engine::Button>()->onPointerDown.addListener([airManager](engine::Button&) {
      if (game::Air_Manager* a = airManager()) a->OnGasPressed();
    });
}

}  // namespace scenes
