/*
 * Runs a car browsing screen in which count is the car on view: left and right move it, and
 * showCar redraws the screen from it. BuyVehical chooses an owned car and loads the next scene;
 * for a locked one it opens the confirmation or the refusal panel. A purchase takes two passes,
 * since UnlockYes sets isbool and calls BuyVehical again, and only then does it go on to buy.
 */
#include "game/garage/vehical_selection.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/garage/price_text.h"
#include "game/garage/scene_refs.h"
#include "game/model/game_model.h"
#include "game/navigation/scene_names.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;
using garage::at;
using garage::show;

namespace {
constexpr int kLastVehicle = keys::kVehicleCount - 1;  // this screen knows vehicles 0..9 only
constexpr int kBackScene = nav::kSplashBuildIndex;
constexpr int kNextScene = nav::kModeSelectionBuildIndex;

}  // namespace

bool VehicalSelection::owned(int v) const { return model::of(*this).garage().owned(v); }

void VehicalSelection::Start() {
  engine::PrefStore& prefs = platform::prefs(*this);
  world().setTimeScale(1);
  const profile::PrefDefault chosen[] = {{std::string(keys::kVehical), 0}};
  profile::writeEachIfMissing(prefs, chosen);
  profile::writeFirstRunVehicleLocks(prefs, kLastVehicle);
  garage::setText(totalCoins, std::to_string(model::of(*this).wallet().coins()));
  // Browsing starts at car 0, whatever car is saved as chosen.
  count = 0;
  show(at(vehicalList, 0), true);
  show(at(properties, 0), true);
  show(leftArrow, false);
  if (prefs.getInt(keys::kMusic) == 1)
    if (auto* music = gameObject().getComponent<engine::AudioSource>()) music->Play();
}

void VehicalSelection::clickSound() {
  if (platform::prefs(*this).getInt(keys::kSound) != 1) return;
  if (engine::AudioSource* s = SoundPlay.get()) s->Play();
}

void VehicalSelection::showCar() {
  // Everything is hidden first, so the car left behind needs no tracking.
  for (const auto& car : vehicalList) show(car, false);
  for (const auto& panel : properties) show(panel, false);
  show(at(vehicalList, count), true);
  show(at(properties, count), true);
  show(leftArrow, count > 0);
  // With ten cars the arrow shows up to car 8 and is gone at 9. The cast to int keeps the
  // subtraction from wrapping when the list is empty.
  show(rightArow, count <= static_cast<int>(vehicalList.size()) - 2);
  const bool locked = !owned(count);
  show(_lock, locked);
  show(priceText, locked);
  show(priceLabel, locked);
  showNextPicture(locked);
  if (locked && static_cast<size_t>(count) < price.size()) garage::setText(priceText, price[static_cast<size_t>(count)]);
}

void VehicalSelection::showNextPicture(bool locked) {
  const engine::SpriteRef& picture = locked ? buySprite : nextSprite;
  // Without a sprite for this state the button keeps the picture it has.
  if (picture) garage::setSprite(nextbtn, picture);
  garage::setText(buyCaption, locked ? "BUY" : "");
  show(buyCaption, locked);
}

void VehicalSelection::right() {
  clickSound();
  // Two limits hold count: the cars in the scene's list and the last vehicle number. With twelve
  // cars listed it still stops at 9.
  if (count + 1 >= static_cast<int>(vehicalList.size()) || count + 1 > kLastVehicle) return;
  ++count;
  showCar();
}

void VehicalSelection::left() {
  clickSound();
  if (count <= 0) return;
  --count;
  showCar();
}

void VehicalSelection::BuyVehical() {
  clickSound();
  model::Garage cars = model::of(*this).garage();
  const int v = count;
  if (owned(v)) {
    cars.choose(v);
    world().loadScene(kNextScene);
    return;
  }
  // A car with no price entry and one with unreadable text both end up as nullopt.
  const std::optional<int> p = static_cast<size_t>(v) < price.size() ? parsePriceText(price[static_cast<size_t>(v)])
                                                                     : std::nullopt;
  if (!p) {
    engine::log::error("VehicalSelection: vehicle " + std::to_string(v) + " has no usable price; it cannot be bought");
    // Dropped here too, so that a later press is not taken for a confirmed one.
    isbool = false;
    return;
  }
  // Checked on both passes, so a confirmed purchase is tested again before buy.
  show(cars.check(v, *p) == model::PurchaseCheck::Confirm ? UnlockPanel : lockPanel, true);
  if (!isbool) return;
  // Cleared before buying, so a failed purchase needs a new confirmation.
  isbool = false;
  if (!cars.buy(v, *p)) return;
  show(_lock, false);
  show(priceText, false);
  show(priceLabel, false);
  showNextPicture(false);
}

void VehicalSelection::UnlockYes() {
  isbool = true;
  BuyVehical();
  garage::setText(totalCoins, std::to_string(model::of(*this).wallet().coins()));
  // Has to follow BuyVehical, which shows this panel again on the confirmed pass. It closes
  // whether or not the purchase went through.
  show(UnlockPanel, false);
}

void VehicalSelection::UnlockNo() {
  clickSound();
  show(UnlockPanel, false);
}

void VehicalSelection::LockOk() {
  clickSound();
  show(lockPanel, false);
}

// Moves on without choosing the browsed car, which only BuyVehical does.
void VehicalSelection::Next() {
  clickSound();
  world().loadScene(kNextScene);
}

void VehicalSelection::Back() {
  clickSound();
  world().loadScene(kBackScene);
}

}  // namespace game
