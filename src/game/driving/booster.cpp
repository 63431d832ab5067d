#include "game/driving/booster.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/model/game_model.h"
#include "game/scene_refs/object_names.h"
#include "game/scene_refs/object_toggles.h"
#include "game/navigation/scene_names.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

namespace {
constexpr int kBoosterPointer = 2100;  // the booster's own hold on the nitro input
constexpr float kRefillPerSecond = 0.15f;
constexpr float kDrainPerSecond = 0.17f;
constexpr float kPullBack = 5;           // metres the camera falls back while boosting
constexpr float kPullBackStep = 0.2f;    // per frame
constexpr float kReturnStep = 0.1f;      // per frame

bool freeDrive(const engine::World& w) { return w.activeSceneName() == nav::kFreeModeScene; }
}  // namespace

engine::Handle<engine::SceneObject> Booster::BoostBG;
engine::Handle<Booster> Booster::instance;
float Booster::cameraPos1 = 0;

void Booster::Awake() { instance = handle<Booster>(); }

void Booster::Start() {
  isCameraMove_Zeph = false;
  if (engine::SceneObject* p = world().findWithTag(platform::kPlayerTag)) playerCar = p->handle();
  is_Accelarator = true;
  engine::SceneObject* flame = world().find(names::kNitroFlame);
  if (flame == nullptr) flame = world().findIncludingInactive(names::kNitroFlame);
  nosPartical = flame ? flame->handle() : engine::Handle<engine::SceneObject>{};
  setShown(nosPartical, false);
  if (platform::ChaseCamera* cam = chaseCamera()) {
    cameraPos1 = cam->distance;
    cameraPos2 = cam->distance + kPullBack;
  }
}

platform::VehicleController* Booster::car() {
  // The car is spawned by the level controller; a booster that started first finds it later.
  engine::SceneObject* p = platform::playerCar(world(), playerCar);
  return p ? p->getComponent<platform::VehicleController>() : nullptr;
}

platform::ChaseCamera* Booster::chaseCamera() {
  if (!chaseCamera_)
    if (auto* cam = world().findComponent<platform::ChaseCamera>(true)) chaseCamera_ = cam->handle<platform::ChaseCamera>();
  return chaseCamera_.get();
}

engine::Button* Booster::nitroInput() const {
  engine::SceneObject* r = racer.get();
  auto* inputs = r ? r->getComponent<platform::DrivingInputs>() : nullptr;
  return inputs ? inputs->nitro.get() : nullptr;
}

void Booster::boosterin() {
  // Pressing the nitro input reports its pointer-down, which may be bound back to this call.
  if (pressing_) return;
  pressing_ = true;
  // 1. the nitro input, the sound and the flame
  if (engine::Button* input = nitroInput(); input != nullptr && !input->isPressed()) input->press(kBoosterPointer);
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->Play();
  setShown(nosPartical, true);
  // 2. the car: boost torque once per press after a release, the nitro top speed every press
  if (const auto nitro = model::of(*this).drive().values(model::DriveModifier::Nitro)) {
    platform::VehicleController* vc = car();
    if (is_Accelarator) {
      if (vc != nullptr) vc->maxEngineTorque = nitro->maxEngineTorque;
      is_Accelarator = false;
      isCameraMove_Zeph = true;
    }
    if (vc != nullptr) vc->maxSpeed = nitro->maxSpeed;
  }
  // 3. the gauge drains, except in free drive
  if (!freeDrive(world())) IsFillAmount = true;
  fillZero = false;
  pressing_ = false;
}

void Booster::boosterout() {
  // Releasing the nitro input reports its pointer-up, which is bound back to this call.
  if (releasing_) return;
  releasing_ = true;
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->Stop();
  if (engine::Button* input = nitroInput()) input->releaseAll();
  setShown(nosPartical, false);
  restoreCar();
  IsFillAmount = false;
  releasing_ = false;
}

void Booster::PointerUp() { boosterout(); }

void Booster::restoreCar() {
  const auto values = model::of(*this).drive().values();
  if (!values) return;
  if (platform::VehicleController* vc = car()) {
    vc->maxSpeed = values->maxSpeed;
    vc->maxEngineTorque = values->maxEngineTorque;
  }
  is_Accelarator = true;
  isCameraMove_Zeph = false;
}

void Booster::Update() {
  const float dt = world().time().deltaTime;
  engine::Image* gauge = fillNos.get();
  // 1. refill, always; 2. drain while held outside free drive (the image keeps it within 0..1)
  if (gauge != nullptr) gauge->setFillAmount(gauge->fillAmount() + dt * kRefillPerSecond);
  if (!freeDrive(world()) && IsFillAmount) {
    if (gauge != nullptr) gauge->setFillAmount(gauge->fillAmount() - dt * kDrainPerSecond);
    // 3. empty: the button goes until the next nitro bottle
    if (gauge != nullptr && gauge->fillAmount() <= 0) {
      if (engine::Image* bg = fillBg.get()) bg->gameObject().setActive(false);
      PointerUp();
      gameObject().setActive(false);
      setShown(nosPartical, false);
      isCameraMove_Zeph = false;
      IsFillAmount = false;
      fillZero = true;
    }
  }
  // 4. the camera, a fixed step per frame
  if (platform::ChaseCamera* cam = chaseCamera()) {
    if (isCameraMove_Zeph && cam->distance <= cameraPos2) {
      cam->distance += kPullBackStep;
    } else if (!isCameraMove_Zeph && cam->distance > cameraPos1) {
      cam->distance -= kReturnStep;
    }
  }
}

}  // namespace game
