/*
 * Pulls the car's speed, the level clock, the nitro ring and the checkpoint count from their
 * owners on each update and writes them into the HUD. Nothing is pushed to it, so a missing car,
 * level or booster is met here by null tests: speed and gauge then read 0, and the two level texts
 * are hidden.
 */
#include "game/level/driving_hud.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/driving/booster.h"
#include "game/level/game_play_controller.h"
#include "game/level/playercontroller.h"
#include "game/navigation/race_time_text.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

// Touches the object only when its state or text differs from what is wanted. A hidden text keeps
// its old string until it is shown again.
void DrivingHud::show(const engine::Handle<engine::Text>& text, const std::string& value, bool shown) {
  engine::Text* t = text.get();
  if (t == nullptr) return;
  if (t->gameObject().activeSelf() != shown) t->gameObject().setActive(shown);
  if (shown && t->text() != value) t->setText(value);
}

void DrivingHud::Update() {
  const platform::VehicleController* vc = platform::playerVehicle(world(), car_);
  // The sign is dropped before rounding, so reversing at -12.6 reads 13.
  show(speedText, fmt::format("{}", vc ? std::lround(std::fabs(vc->currentSpeed())) : 0L), true);

  const GamePlayController* level = GamePlayController::instance.get();
  show(runTimeText, level ? raceTimeText(level->timer) : std::string(), level != nullptr);

  if (engine::Image* gauge = nitroGauge.get()) {
    const Booster* booster = Booster::instance.get();
    const engine::Image* ring = booster != nullptr ? booster->fillNos.get() : nullptr;
    gauge->setFillAmount(ring != nullptr ? ring->fillAmount() : 0.0f);
  }

  const playercontroller* handler = playercontroller::instance.get();
  const int passed = handler ? handler->checkpointsPassed : 0;
  // The level's checkpoints stand until passed, so what stands now plus what was passed is all.
  if (checkpointTotal_ < 0 && level != nullptr && vc != nullptr)
    checkpointTotal_ = static_cast<int>(world().findAllWithTag("checkpoint").size()) + passed;
  // The total leaves -1 once, so the world is not searched again. A level without checkpoints
  // gives 0, which keeps the text hidden.
  const bool counted = level != nullptr && checkpointTotal_ > 0;
  show(checkpointText, counted ? fmt::format("{} / {}", passed, checkpointTotal_) : std::string(), counted);
}

}  // namespace game
