// MainMenuController: the garage. Browsing puts a fresh copy of the browsed car on the stand;
// buying is two steps (BuyVehical shows the confirmation, UnlockYes completes it); only the next
// button on an owned car changes the chosen car, and it always leaves the scene.
#include <array>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_sequence.h"
#include "game/driving/camera_move.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/price_text.h"
#include "game/garage/scene_refs.h"
#include "game/model/car_catalogue.h"
#include "game/navigation/scene_names.h"
#include "game/profile/profile_keys.h"
#include "game/social/gpg_manager.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;
using garage::at;
using garage::show;
using model::TutorialStep;

namespace {

// Seconds between the loading panel appearing and SceneDelay, used for car 0 only; other owned
// cars load at once.
constexpr float kLoadDelay = 3.0f;
// The name of the scene object whose text buyLocked replaces, not the message the player reads.
constexpr std::string_view kRefusalText = "Insufficient";
constexpr int kLastCatalogueVehicle = keys::kLastOwnableVehicle;

}  // namespace

bool MainMenuController::owned(int v) const { return gameModel().garage().owned(v); }

// Overwrites instantiatedCar without destroying the copy it held, so the caller must remove the
// old one first, as right() and Back() do. It also only turns on the labels of v; hiding those of
// the previous car is the caller's part.
void MainMenuController::putOnStand(int v, bool spin) {
  // The negative test comes first because the cast would turn -1 into a huge index. An empty
  // template is refused as well, and on any refusal no label is shown.
  if (v < 0 || static_cast<size_t>(v) >= vehicalList.size() || !vehicalList[static_cast<size_t>(v)]) {
    engine::log::error("MainMenuController: vehicle " + std::to_string(v) + " is not in the garage's list (" +
                       std::to_string(vehicalList.size()) + " cars); the stand stays empty");
    return;
  }
  engine::World& w = world();
  const engine::SceneObject* point = CarPoint.get();
  engine::SceneObject& car =
      point != nullptr
          ? w.instantiate(vehicalList[static_cast<size_t>(v)], point->transform().position(), point->transform().rotation())
          : w.instantiate(vehicalList[static_cast<size_t>(v)]);
  instantiatedCar = car.handle();
  // Re-parenting keeps the world pose; the scale is put back so the stand's scale never shows.
  carScale = car.transform().localScale();
  car.transform().setParent(CarParent.get(), /*keepWorld=*/true);
  car.transform().setLocalScale(carScale);
  show(at(properties, v), true);
  show(at(CarsNames, v), true);
  show(at(highlighter, v), true);
  // The previous copy is usually destroyed just before, so the turntable has to be pointed at the
  // new one.
  if (spin)
    if (CameraMove* turntable = CameraMove::instance.get()) turntable->target = car.handle();
}

// Hides the labels of every car rather than of the last one, so it need not know which car was
// shown before.
void MainMenuController::hideCatalogueLabels() {
  for (size_t i = 0; i < vehicalList.size(); ++i) {
    const int v = static_cast<int>(i);
    show(at(properties, v), false);
    show(at(CarsNames, v), false);
    show(at(highlighter, v), false);
  }
}

// Seeds the key with 0 on a first run, then moves the stand and sets the field to the same value,
// so a later save without a change by the player writes back what was stored.
void MainMenuController::restoreStandOffset() {
  engine::PrefStore& prefs = platform::prefs(*this);
  if (!prefs.hasKey(keys::kCarParentPosChanger)) prefs.setFloat(keys::kCarParentPosChanger, 0.0f);
  const float offset = prefs.getFloat(keys::kCarParentPosChanger);
  if (engine::SceneObject* stand = CarParent.get()) stand->transform().setLocalPosition({0, 0, offset});
  _carParentPosChanger = offset;
}

void MainMenuController::enterGarage() {
  engine::PrefStore& prefs = platform::prefs(*this);
  const model::GameModel run = gameModel();
  // 1 tutorial: the Play hint gives way to the next-button hint
  run.tutorial().advance(TutorialStep::PressPlay);
  // Each advance names the step being left, so the order matters. Leaving InGarage makes
  // onTutorial show hint 3, which BuyVehical hides again at PressNext.
  run.tutorial().advance(TutorialStep::InGarage);
  // 2
  show(property, true);
  // Back() restores the stand from this key, so it must hold the current offset before browsing
  // starts.
  prefs.setFloat(keys::kCarParentPosChanger, _carParentPosChanger);
  // 3
  count = run.garage().chosen();
  show(disableonUpgrade, true);
  btnClickSound();
  show(CarBg, true);
  show(MainBg, false);
  show(_lock, false);
  // 4
  if (count >= 0 && static_cast<size_t>(count) < price.size()) garage::setText(priceText, price[static_cast<size_t>(count)]);
  // The garage opens on the chosen car, so the controls are put in their owned state directly: the
  // price is filled in but hidden, and the button gets the next picture.
  show(priceText, false);
  show(priceLabel, false);
  garage::setSprite(nextbtn, nextSprite);
  showBuyCaption({});
  // 5
  if (Ostrel::AdManager* ads = Ostrel::AdManager::Instance(world()).get()) {
    if (ads->ShowAdsForTimeCheck()) ads->HideBanner();
    // The interstitial needs a finished tutorial and at least one of the two counters above 1;
    // with both at 1 nothing is shown.
    if (run.tutorial().over() && (prefs.getInt(keys::kUnlock) > 1 || prefs.getInt(keys::kUnlock1) > 1))
      Ostrel::showInterstitialSequence(*ads, 0, "MainMenuController");
  }
}

// Sorts the car into one of three states: owned (next picture, upgrade button), locked star car
// (badge and star caption), or locked coin car (price label and BUY). The caller must pass an
// index of the catalogue; right() checks the range.
void MainMenuController::showControlsFor(int n) {
  const bool isOwned = owned(n);
  const auto star = model::starCarIndex(n);
  show(_lock, !isOwned);
  show(upgradeBtn, isOwned);
  const bool starBadge = !isOwned && star.has_value();
  show(CarStar, starBadge);
  show(CarStarText, starBadge);
  if (starBadge) {
    if (*star < CarStars.size())
      garage::setText(CarStarText, CarStars[*star]);
    else
      engine::log::error("MainMenuController: no star text for vehicle " + std::to_string(n));
  }
  if (static_cast<size_t>(n) < price.size()) garage::setText(priceText, price[static_cast<size_t>(n)]);
  const bool priced = !isOwned && !star.has_value();
  show(priceText, priced);
  show(priceLabel, priced);
  garage::setSprite(nextbtn, isOwned ? nextSprite : buySprite);
  // The button says what the car costs: its coins are on the price label above it.
  if (isOwned) {
    showBuyCaption({});
  } else if (starBadge && *star < CarStars.size()) {
    // A star text of "40" gives "40 STARS". A star car without a text falls through to BUY, its
    // error already logged above.
    showBuyCaption(CarStars[*star] + " STARS");
  } else {
    showBuyCaption("BUY");
  }
}

void MainMenuController::showBuyCaption(const std::string& text) {
  garage::setText(buyCaption, text);
  show(buyCaption, !text.empty());
}

// Browsing changes count and the display, never the stored choice. All labels are hidden and the
// old copy destroyed before putOnStand, which turns on the new car's labels and replaces the
// handle.
void MainMenuController::right(int Counter) {
  btnClickSound();
  count = Counter;
  show(CarStar, false);
  if (Counter >= 0 && Counter <= kLastCatalogueVehicle) showControlsFor(Counter);
  hideCatalogueLabels();
  if (engine::SceneObject* old = instantiatedCar.get()) world().destroy(*old);
  instantiatedCar.reset();
  putOnStand(Counter, /*spin=*/true);
}

// Acts on count, the browsed car, and is entered twice for a purchase: from the button, then from
// UnlockYes with isbool set.
void MainMenuController::BuyVehical() {
  const int v = count;
  // Car 0 is chosen without an ownership check and is the only one to leave through the loading
  // panel and the delay.
  if (v == 0) {
    if (gameModel().tutorial().at(TutorialStep::PressNext)) setHint(3, false);
    chooseCar(0);
    show(loading, true);
    invoke("SceneDelay", kLoadDelay, [this] { SceneDelay(); });
  } else if (v > 0 && v <= kLastCatalogueVehicle && owned(v)) {
    chooseCar(v);
    world().loadScene(nav::kModeSelectionScene);
  } else if (v > 0 && v <= kLastCatalogueVehicle) {
    buyLocked(v);
  } else {
    engine::log::error("MainMenuController: vehicle " + std::to_string(v) + " is not in the catalogue");
  }
  hideBannerIfDue();
}

// The stand offset is saved along with the choice, since the field alone would be lost with the
// scene.
void MainMenuController::chooseCar(int v) {
  gameModel().garage().choose(v);
  platform::prefs(*this).setFloat(keys::kCarParentPosChanger, _carParentPosChanger);
}

void MainMenuController::buyLocked(int v) {
  // One arm is a temporary, so the whole expression yields a copy; the reference keeps it alive to
  // the end of the function, including for the log line.
  const std::string& text = static_cast<size_t>(v) < price.size() ? price[static_cast<size_t>(v)] : std::string();
  const std::optional<int> p = parsePriceText(text);
  if (!p) {
    engine::log::error("MainMenuController: vehicle " + std::to_string(v) + " has no usable price ('" + text +
                       "'); it cannot be bought");
    // Clears the pending confirmation, so it cannot carry over to a press on another car.
    isbool = false;
    return;
  }
  model::Garage cars = gameModel().garage();
  const model::PurchaseCheck check = cars.check(v, *p);
  if (check == model::PurchaseCheck::Confirm) {
    show(UnlockPanel, true);
  } else {
    show(lockPanel, true);
    // The panel is shown first so a label inside it can be found as active; the second search also
    // covers inactive objects.
    engine::SceneObject* label = world().find(kRefusalText);
    if (label == nullptr) label = world().findIncludingInactive(kRefusalText);
    if (auto* t = label != nullptr ? label->getComponent<engine::Text>() : nullptr)
      t->setText(std::string(model::refusalText(check)));
  }
  // The first press shows the confirmation; UnlockYes presses again with isbool set.
  if (!isbool) return;
  // Cleared before the purchase, so whether buy succeeds or not, the next press only asks again.
  isbool = false;
  if (!cars.buy(v, *p)) return;
  // Entries whose achievement number is 0 unlock nothing.
  if (const model::CarEntry* car = model::carEntry(v); car != nullptr && car->purchaseAchievement > 0)
    if (GPGManager* gpg = GPGManager::Instance(world())) gpg->UnlockAchievment(car->purchaseAchievement);
  // The car is now owned but not yet chosen; that takes another press of the next button.
  show(_lock, false);
  show(priceText, false);
  show(priceLabel, false);
  garage::setSprite(nextbtn, nextSprite);
  showBuyCaption({});
}

void MainMenuController::UnlockYes() {
  btnClickSound();
  isbool = true;
  BuyVehical();
  garage::setText(totalCoins, std::to_string(gameModel().wallet().coins()));
  // Must come after BuyVehical, whose second pass checks the purchase again and may show this
  // panel once more.
  show(UnlockPanel, false);
  garage::setSprite(nextbtn, nextSprite);
  showBuyCaption({});
  show(upgradeBtn, true);
}

// The first press neither bought anything nor set isbool, so hiding the panel is all a cancel
// needs.
void MainMenuController::UnlockNo() {
  btnClickSound();
  show(UnlockPanel, false);
}

void MainMenuController::LockOk() {
  btnClickSound();
  show(lockPanel, false);
}

// Drops an offset that was moved but not saved, by reading the stored one back into both the stand
// and the field.
void MainMenuController::Back() {
  engine::PrefStore& prefs = platform::prefs(*this);
  // 1
  const float offset = prefs.getFloat(keys::kCarParentPosChanger);
  if (engine::SceneObject* stand = CarParent.get()) stand->transform().setLocalPosition({0, 0, offset});
  _carParentPosChanger = offset;
  // 2
  for (const auto& h : highlighter) show(h, false);
  for (const auto& p : properties) show(p, false);
  for (const auto& n : CarsNames) show(n, false);
  if (engine::SceneObject* old = instantiatedCar.get()) world().destroy(*old);
  instantiatedCar.reset();
  // 3
  show(upgradeBtn, true);
  // putOnStand below turns the chosen car's property panel on again; with its container hidden it
  // waits there until enterGarage shows the container.
  show(property, false);
  btnClickSound();
  show(MainBg, true);
  show(CarBg, false);
  // 4
  count = gameModel().garage().chosen();
  // With car 0 chosen and car 3 browsed, count goes from 3 back to 0 and car 0 returns to the
  // stand.
  putOnStand(count, /*spin=*/true);
  show(CarStar, false);
  // 5
  if (gameModel().tutorial().over())
    if (Ostrel::AdManager* ads = Ostrel::AdManager::Instance(world()).get()) Ostrel::showInterstitialSequence(*ads, 0, "MainMenuController");
}

// Changes the field only; enterGarage and chooseCar write it to the preferences, while Back()
// discards it.
void MainMenuController::CarContainer_Mover(float mover) { _carParentPosChanger = mover; }

void MainMenuController::CointainerPos(float pos) { platform::prefs(*this).setFloat(keys::kCarNameContainer, pos); }

void MainMenuController::SceneDelay() { world().loadScene(nav::kModeSelectionScene); }

void MainMenuController::MainMenuCar_Setting() {
  model::Garage cars = gameModel().garage();
  // Passes the stored choice, not count, back through choose, so browsing has no influence here.
  cars.choose(cars.chosen());
}

}  // namespace game
