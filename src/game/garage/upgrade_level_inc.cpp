/*
 * Shows the level of each stat and car by turning on one picture in its row, with the level read
 * from the garage model. Start lights all the rows once; after that, the subscription made in
 * Awake passes presses to showPressed, which clears a row before lighting it again. The rows are
 * found through kBars, a table of member pointers indexed by stat and then vehicle.
 */
#include "game/garage/upgrade_level_inc.h"

#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/garage/scene_refs.h"
#include "game/model/car_catalogue.h"
#include "game/model/game_model.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;

namespace {

using BarsField = UpgradeLevelInc::Bars UpgradeLevelInc::*;
using StatBars = std::array<BarsField, keys::kVehicleCount>;

// By stat (speed, nitro, accel, steering), then vehicle.
const std::array<StatBars, 4> kBars{{
    {{&UpgradeLevelInc::speedLevel0, &UpgradeLevelInc::speedLevel1, &UpgradeLevelInc::speedLevel2, &UpgradeLevelInc::speedLevel3, &UpgradeLevelInc::speedLevel4, &UpgradeLevelInc::speedLevel5, &UpgradeLevelInc::speedLevel6, &UpgradeLevelInc::speedLevel7, &UpgradeLevelInc::speedLevel8, &UpgradeLevelInc::speedLevel9}},
    {{&UpgradeLevelInc::nitroLevel0, &UpgradeLevelInc::nitroLevel1, &UpgradeLevelInc::nitroLevel2, &UpgradeLevelInc::nitroLevel3, &UpgradeLevelInc::nitroLevel4, &UpgradeLevelInc::nitroLevel5, &UpgradeLevelInc::nitroLevel6, &UpgradeLevelInc::nitroLevel7, &UpgradeLevelInc::nitroLevel8, &UpgradeLevelInc::nitroLevel9}},
    {{&UpgradeLevelInc::accelLevel0, &UpgradeLevelInc::accelLevel1, &UpgradeLevelInc::accelLevel2, &UpgradeLevelInc::accelLevel3, &UpgradeLevelInc::accelLevel4, &UpgradeLevelInc::accelLevel5, &UpgradeLevelInc::accelLevel6, &UpgradeLevelInc::accelLevel7, &UpgradeLevelInc::accelLevel8, &UpgradeLevelInc::accelLevel9}},
    {{&UpgradeLevelInc::strLevel0, &UpgradeLevelInc::strLevel1, &UpgradeLevelInc::strLevel2, &UpgradeLevelInc::strLevel3, &UpgradeLevelInc::strLevel4, &UpgradeLevelInc::strLevel5, &UpgradeLevelInc::strLevel6, &UpgradeLevelInc::strLevel7, &UpgradeLevelInc::strLevel8, &UpgradeLevelInc::strLevel9}},
}};

// Only turns a picture on; hiding the others is up to the caller. A level past the end of the row
// gives an empty handle and changes nothing.
void showLevel(const UpgradeLevelInc::Bars& bars, int level) {
  garage::show(garage::at(bars, level), true);
}

}  // namespace

// The result points into this component, so it must not be kept beyond the component's life.
UpgradeLevelInc::Bars* UpgradeLevelInc::levelBars(int stat, int v) {
  if (stat < 0 || stat >= static_cast<int>(kBars.size()) || v < 0 || v >= keys::kVehicleCount) return nullptr;
  return &(this->*kBars[static_cast<std::size_t>(stat)][static_cast<std::size_t>(v)]);
}

void UpgradeLevelInc::Start() {
  // Runs before the levels are read below, so that the loop sees what it writes.
  profile::writeFirstRunLevelBars(platform::prefs(*this));
  const model::Garage cars = model::of(*this).garage();
  for (std::size_t s = 0; s < kBars.size(); ++s)
    for (int v = 0; v < keys::kVehicleCount; ++v)
      showLevel(this->*kBars[s][static_cast<std::size_t>(v)], cars.shown(keys::kStats[s], v).level);
}

void UpgradeLevelInc::Awake() {
  events_ = model::of(*this).subscribe([this](const model::Event& e) {
    model::on<model::UpgradePressed>(e, [this](const model::UpgradePressed& p) {
      // Wider than Upgrader's test, which redraws for Stepped alone: here a press with any outcome
      // but Refused refreshes the row.
      if (p.outcome != model::UpgradeOutcome::Refused) showPressed(static_cast<int>(p.stat), p.vehicle);
    });
  });
}

void UpgradeLevelInc::showPressed(int stat, int v) {
  Bars* bars = levelBars(stat, v);
  if (bars == nullptr) return;
  const int level = model::of(*this).garage().shown(keys::kStats[static_cast<std::size_t>(stat)], v).level;
  // Leaves before anything is hidden, so a level outside 1..4 keeps the row as it was instead of
  // blanking it.
  if (level < 1 || level > model::kUpgradeSteps) return;
  // The whole row is cleared, so it does not matter which picture was lit: for level 3, all go off
  // and then element 3 comes on.
  for (const auto& image : *bars) garage::show(image, false);
  showLevel(*bars, level);
}

}  // namespace game
