/*
 * Turns the player car's contacts with tagged volumes into pickups, checkpoints, a win or a loss,
 * passing the results on to other components through their static instance handles. Start
 * publishes this component in `instance`, through which RaceGaps reads the split times. A finish
 * marks the level won and sets the flag that makes FixedUpdate brake the car, while delayed calls
 * bring up the finish panel or re-arm the game-over step. Both ways of losing, a volume and
 * LeftTrack, meet in GameOver, which does nothing once the level is won.
 */
#include "game/level/playercontroller.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/driving/booster.h"
#include "game/free_mode/free_mode_controller.h"
#include "game/level/game_play_controller.h"
#include "game/level/stunt_enabler.h"
#include "game/model/game_model.h"
#include "game/navigation/loading_script.h"
#include "game/scene_refs/object_names.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

engine::Handle<playercontroller> playercontroller::instance;
std::string playercontroller::activeScene;

namespace {
platform::VehicleController* vehicleOf(engine::SceneObject& car) {
  return car.getComponent<platform::VehicleController>();
}

// A speed zone sets the top speed and the torque; the steering stays.
void enterSpeedZone(const model::DriveSetup& drive, platform::VehicleController& vc, model::DriveModifier zone) {
  if (const auto values = drive.values(zone)) {
    vc.maxSpeed = values->maxSpeed;
    vc.maxEngineTorque = values->maxEngineTorque;
  }
}
}  // namespace

void playercontroller::Start() {
  instance = handle<playercontroller>();
  activeScene = world().activeSceneName();
  if (engine::SceneObject* nos = world().find(names::kNitro)) Boost = nos->handle();
  if (auto* vc = vehicleOf(gameObject())) vc->setEnabled(true);
  if (engine::SceneObject* spawn = world().find(names::kSpawnPoint)) checkPosition = spawn->handle();
}

void playercontroller::Update() {
  // Start may not have found the button, so the search by name repeats each frame until the handle
  // is filled.
  if (!Boost)
    if (engine::SceneObject* nos = world().find(names::kNitro)) Boost = nos->handle();
}

void playercontroller::FixedUpdate() {
  if (!finishBraking_) return;
  platform::VehicleController* vc = vehicleOf(gameObject());
  // The brake works only through wheels on the ground; a car in the air keeps its speed until it
  // lands.
  if (vc == nullptr || !vc->anyWheelGrounded()) return;
  const engine::Vec3 v = vc->velocity();
  const engine::Vec3 up = engine::Vec3::up();
  // Takes the vertical part out of the velocity, so the brake slows travel along the road and
  // leaves falling or bouncing to the physics.
  const engine::Vec3 along = v - up * engine::dot(v, up);
  const float speed = engine::length(along);
  if (speed <= 0.0f) return;
  // Capping the cut at the current speed stops the car dead instead of pushing it backwards. With
  // a step of 0.02 s the cut would be 0.24 m/s; at 0.1 m/s it is only 0.1, which leaves nothing of
  // `along`.
  const float cut = std::min(speed, kFinishBrake * engine::Time::kFixedDeltaTime);
  vc->setVelocity(v - along * (cut / speed));
}

void playercontroller::OnTriggerEnter(engine::SceneObject& other) {
  GamePlayController* level = GamePlayController::instance.get();
  platform::VehicleController* vc = vehicleOf(gameObject());
  // Each test stands on its own: one volume may match several.
  if (other.compareTag(names::kNitro)) {
    other.setActive(false);
    if (engine::SceneObject* b = Boost.get()) b->setActive(true);
    if (Booster* booster = Booster::instance.get())
      if (engine::Image* gauge = booster->fillNos.get()) gauge->setFillAmount(1);
  }
  if (other.compareTag("Gift")) invoke("FreeModeReward", 0.2f, [this] { FreeModeReward(); });
  if (other.compareTag("checkpoint")) {
    checkPosition = other.handle();
    other.setActive(false);
    ++checkpointsPassed;
    // A split is stored only while a level controller exists, but the count above rises
    // regardless, so the two can differ.
    if (level != nullptr) checkpointTimes.push_back(level->timer);
  }
  if (other.compareTag("Finish") && level != nullptr) {
    if (engine::SceneObject* cam = level->FinishCamera.get()) {
      cam->setActive(true);
      if (vc) vc->killEngine();
      if (engine::SceneObject* marker = world().findWithTag("FinishCameraPos")) {
        cam->transform().setPosition(marker->transform().position());
        cam->transform().setRotation(marker->transform().rotation());
      }
    } else if (vc) {
      vc->killEngine();
    }
    level->isWin = true;
    // Nothing clears this flag again, so the braking lasts as long as this component does.
    finishBraking_ = true;
    LoadingScript::Loading_Index = 1;
    invoke("FinishpanelShow", 0.5f, [this] { FinishpanelShow(); });
  }
  if (other.name() == "TriggerEnter" && vc) enterSpeedZone(model::of(*this).drive(), *vc, model::DriveModifier::SpeedZoneEnter);
  if (other.name() == "TriggerExit" && vc) {
    enterSpeedZone(model::of(*this).drive(), *vc, model::DriveModifier::SpeedZoneExit);
    other.setActive(false);
  }
  if (other.compareTag("gameover")) GameOver();
}

void playercontroller::LeftTrack() { GameOver(); }

void playercontroller::GameOver() {
  GamePlayController* level = GamePlayController::instance.get();
  // A won level cannot be lost afterwards, for instance when the car rolls off the run-out while
  // the finish panel is still pending.
  if (level == nullptr || level->isWin) return;
  LoadingScript::Loading_Index = 3;
  // True here means armed. The first loss disarms it, so further volumes touched within the 1.5 s
  // do not call Fail again.
  if (!isgameover) return;
  isgameover = false;
  if (engine::SceneObject* l = level->loading.get()) l->setActive(true);
  level->Fail();
  invoke("Gameoverenabler", 1.5f, [this] { Gameoverenabler(); });
}

void playercontroller::OnTriggerExit(engine::SceneObject& other) {
  if (!other.compareTag("Enabler")) return;
  if (StuntEnabler* s = StuntEnabler::instance.get()) s->Enabler();
}

void playercontroller::FreeModeReward() {
  if (freeModeController* f = freeModeController::instance.get()) f->GiftReward();
}

void playercontroller::FinishpanelShow() {
  if (auto* vc = vehicleOf(gameObject())) vc->setEnabled(false);
  GamePlayController* level = GamePlayController::instance.get();
  if (level == nullptr) return;
  if (engine::SceneObject* l = level->loading.get()) l->setActive(true);
  level->Complete();
}

void playercontroller::Gameoverenabler() { isgameover = true; }

void playercontroller::Revive() {
  auto* vc = vehicleOf(gameObject());
  engine::SceneObject* point = checkPosition.get();
  if (point == nullptr) point = world().findIncludingInactive(names::kSpawnPoint);
  // Leaves before the car turns kinematic, so a failed revive cannot leave it stuck in that state.
  if (vc == nullptr || point == nullptr) return;
  vc->setKinematic(true);
  vc->moveTo(point->transform().position(), point->transform().rotation());
  vc->setKinematic(false);
}

}  // namespace game
