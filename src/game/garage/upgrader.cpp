/*
 * Hands buy presses to the garage model and draws the fill bars from what the model reports.
 * Upgrade itself touches no bar: a bar is redrawn when an UpgradePressed event arrives with the
 * outcome Stepped, while Start draws them all once.
 */
#include "game/garage/upgrader.h"

#include "game/garage/scene_refs.h"
#include "game/garage/stat_fields.h"
#include "game/model/game_model.h"

namespace game {

namespace keys = profile;

void Upgrader::Awake() {
  events_ = model::of(*this).subscribe([this](const model::Event& e) {
    model::on<model::UpgradePressed>(e, [this](const model::UpgradePressed& p) {
      if (p.outcome == model::UpgradeOutcome::Stepped) showFill(p.stat, p.vehicle);
    });
  });
}

void Upgrader::Start() {
  for (const keys::Stat s : keys::kStats)
    for (int v = 0; v < keys::kVehicleCount; ++v) showFill(s, v);
}

void Upgrader::Upgrade(keys::Stat stat, int v) { model::of(*this).garage().upgrade(stat, v); }

void Upgrader::showFill(keys::Stat stat, int v) {
  const garage::StatFields& f = garage::statFields()[static_cast<std::size_t>(stat)];
  // A car without a bar in the list is skipped.
  garage::setFill(garage::at(this->*f.fillBar, v), model::of(*this).garage().shown(stat, v).fill);
}

}  // namespace game
