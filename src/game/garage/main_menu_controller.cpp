/*
 * Brings a garage main menu into a known state and then answers its buttons and sliders. Start
 * writes missing profile defaults before it reads them, puts the chosen car on the stand, and sets
 * quality and volumes from the stored values. After that ButtonClick dispatches by object name,
 * the slider and quality handlers store each change and apply it at once, and Update glides the
 * current car to the stand. The quality paths meet in applyQuality, which expects a level that has
 * already been clamped.
 */
#include "game/garage/main_menu_controller.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/ads/ad_manager.h"
#include "game/garage/scene_refs.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "game/scene_refs/object_names.h"
#include "game/social/gpg_manager.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;
using garage::show;

engine::Handle<MainMenuController> MainMenuController::instance;

namespace {

constexpr float kHintDelay = 0.5f;
// "Quality" 0, 1, 2 (low, medium, high) select these of the renderer's six presets.
constexpr std::array<int, 3> kQualityPresets{1, 3, 5};
constexpr int kHighestQuality = static_cast<int>(kQualityPresets.size()) - 1;

struct ButtonAction {
  std::string_view name;
  void (MainMenuController::*act)();
};

}  // namespace

void MainMenuController::Awake() {
  instance = handle<MainMenuController>();
  events_ = gameModel().subscribe([this](const model::Event& e) { onModelEvent(e); });
}

// A newer menu that has already registered keeps its place; only this object's own entry is
// cleared.
void MainMenuController::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void MainMenuController::Start() {
  engine::World& w = world();
  engine::PrefStore& prefs = platform::prefs(*this);
  // 1
  show(MainBg, true);
  instance = handle<MainMenuController>();
  w.setAudioPaused(false);
  // 2
  if (Ostrel::AdManager* ads = Ostrel::AdManager::Instance(w).get()) {
    // The banner waits for the end of the tutorial as well as the time check; the other two are
    // hidden in either case.
    if (gameModel().tutorial().over() && ads->ShowAdsForTimeCheck()) ads->ShowBanner();
    ads->HideBanner02();
    ads->HideAdmobBannerRectangle();
  }
  // 3
  profile::writeFirstRunLevelProgress(prefs);
  // 4
  w.setTimeScale(1);
  // 5
  profile::writeFirstRunVehicleLocks(prefs);
  // 6
  const profile::PrefDefault settings[] = {{std::string(keys::kMusic), 0.5f},
                                           {std::string(keys::kSound), 1.0f},
                                           {std::string(keys::kMainMenuVehical), 0}};
  // Only absent keys are written, so a returning player's volumes and choices survive.
  profile::writeEachIfMissing(prefs, settings);
  profile::writeFirstRunTotals(prefs);
  const profile::PrefDefault vehical[] = {{std::string(keys::kVehical), 0}};
  profile::writeEachIfMissing(prefs, vehical);
  // 7
  showCounters();
  // 8
  count = gameModel().garage().chosen();
  putOnStand(count, /*spin=*/false);
  // 9
  invoke("TutState", kHintDelay, [this] { TutState(); });
  // 10
  engine::Renderer* renderer = w.service<engine::Renderer>();
  const profile::PrefDefault qualityDefault[] = {
      {std::string(keys::kQuality), profile::firstRunQuality(renderer != nullptr && renderer->modestMachine())}};
  profile::writeEachIfMissing(prefs, qualityDefault);
  // 11
  invoke("UpgradeState", kHintDelay, [this] { UpgradeState(); });
  // 12: quality, then the volumes (the sliders are set quietly: nothing is stored back)
  for (const auto& label : lowHigh) show(label, false);
  // A bad saved value is clamped only for use here: 7 shows level 2 and -1 shows level 0, while
  // the pref keeps its number until a quality button is pressed.
  int stored = prefs.getInt(keys::kQuality);
  if (stored < 0 || stored > kHighestQuality) {
    engine::log::error("MainMenuController: saved Quality " + std::to_string(stored) + " is not 0..2; showing " +
                       std::to_string(std::clamp(stored, 0, kHighestQuality)));
    stored = std::clamp(stored, 0, kHighestQuality);
  }
  applyQuality(stored);
  // Adaptive scaling stays on until keepChosenQuality has stored 1, that is, until the player has
  // used a quality button.
  if (renderer != nullptr) renderer->setAdaptiveScale(prefs.getInt(keys::kQualityChosen) != 1);
  if (engine::Slider* music = _musicSlider.get()) {
    music->setValueWithoutNotify(prefs.getFloat(keys::kMusic));
    // Taken from the slider rather than the pref, so what is heard matches where the handle
    // stands.
    if (engine::AudioSource* m = musicSource()) m->setVolume(music->value());
  }
  if (engine::Slider* effects = _SoundSlider.get()) {
    effects->setValueWithoutNotify(prefs.getFloat(keys::kSound));
    if (engine::AudioSource* s = clickSource()) s->setVolume(effects->value());
  }
  // 13
  UpgradCarPrefrenceSetting();
  // 14
  restoreStandOffset();
}

// Moves at constant speed whatever the frame rate. With 10 units left, speed 5 and a 0.1 s frame,
// the step is 0.5 and the car covers 0.5 / 10 of the way.
void MainMenuController::Update() {
  engine::SceneObject* car = instantiatedCar.get();
  const engine::SceneObject* stand = CarParent.get();
  if (car == nullptr || stand == nullptr) return;
  const engine::Vec3 from = car->transform().position();
  const engine::Vec3 to = stand->transform().position();
  const float step = speed * world().time().deltaTime;
  const float left = engine::distance(from, to);
  // Within one step the car lands exactly on the stand, which prevents overshoot; the test for
  // zero distance also keeps the division valid.
  car->transform().setPosition(left <= step || left <= 0 ? to : from + (to - from) * (step / left));
}

// --- buttons of the main screen ---

void MainMenuController::ButtonClick(engine::Button& bt) {
  static constexpr std::array<ButtonAction, 11> kActions{{
      {"Play", &MainMenuController::enterGarage},
      {"FreeCoins", &MainMenuController::showFreeCoins},
      {"Back", &MainMenuController::hideFreeCoins},
      {"Setting", &MainMenuController::openSettings},
      {"SettingExit", &MainMenuController::closeSettings},
      {"Exit", &MainMenuController::askExit},
      {"No", &MainMenuController::cancelExit},
      {"Yes", &MainMenuController::quitGame},
      {"Upgrade", &MainMenuController::openUpgrade},
      {"UpgradeExit", &MainMenuController::closeUpgradeMain},
      {"ExitUpgradePanel", &MainMenuController::closeUpgrade},
  }};
  const std::string& name = bt.gameObject().name();
  // The first match returns, so a store page under one of the fixed names would not be opened.
  for (const ButtonAction& a : kActions)
    if (a.name == name) return (this->*a.act)();
  // "MoreGames" and the promotion buttons: the store page configured for the button's name.
  if (const auto page = storePages.find(name); page != storePages.end()) {
    if (auto* device = world().service<platform::DeviceServices>())
      device->openUrl(page->second);
    else
      engine::log::error("MainMenuController: no device services to open " + page->second);
  }
}

void MainMenuController::showFreeCoins() { show(freeCoinsPanel, true); }
void MainMenuController::hideFreeCoins() {
  show(freeCoinsPanel, false);
  // The offers may have paid while the panel was up: the counters behind it show the new balance.
  showCounters();
}

void MainMenuController::openSettings() {
  btnClickSound();
  show(_settingPanel, true);
}

void MainMenuController::closeSettings() {
  show(_settingPanel, false);
  btnClickSound();
}

void MainMenuController::askExit() {
  btnClickSound();
  show(_exitPanel, true);
}

void MainMenuController::cancelExit() {
  btnClickSound();
  show(_exitPanel, false);
}

void MainMenuController::quitGame() { platform::device(*this).quit(); }

void MainMenuController::Achievement() {
  if (GPGManager* gpg = GPGManager::Instance(world())) gpg->ShowAchievement();
}

void MainMenuController::LeaderBoard() {
  if (GPGManager* gpg = GPGManager::Instance(world())) gpg->ShowLeaderboard();
}

// --- sound, music, quality ---

engine::AudioSource* MainMenuController::clickSource() const {
  engine::SceneObject* o = sound.get();
  return o != nullptr ? o->getComponent<engine::AudioSource>() : nullptr;
}

// Looks the music object up by name at each call and takes a source from it or its children. The
// result is null when the scene has none, and callers then skip the volume.
engine::AudioSource* MainMenuController::musicSource() const {
  engine::SceneObject* o = world().find(names::kMusic);
  return o != nullptr ? o->getComponentInChildren<engine::AudioSource>() : nullptr;
}

void MainMenuController::btnClickSound() {
  if (engine::AudioSource* s = clickSource()) {
    // Unmuted first, or a muted source would play the click silently.
    s->setMute(false);
    s->Play();
  }
}

// The value is stored even when no music source is found, and Start applies it the next time the
// menu opens.
void MainMenuController::MusicSlider() {
  const engine::Slider* slider = _musicSlider.get();
  if (slider == nullptr) return;
  platform::prefs(*this).setFloat(keys::kMusic, slider->value());
  if (engine::AudioSource* m = musicSource()) m->setVolume(slider->value());
}

void MainMenuController::SoundSlider() {
  const engine::Slider* slider = _SoundSlider.get();
  if (slider == nullptr) return;
  platform::prefs(*this).setFloat(keys::kSound, slider->value());
  if (engine::AudioSource* s = clickSource()) s->setVolume(slider->value());
}

// Needs level 0..2, since it indexes both the presets and the labels unchecked. All labels are
// hidden before one is shown, so only the current one stays lit: level 1 selects preset 3 and the
// second label.
void MainMenuController::applyQuality(int level) {
  for (const auto& label : lowHigh) show(label, false);
  if (auto* renderer = world().service<engine::Renderer>())
    renderer->setQuality(kQualityPresets[static_cast<size_t>(level)]);
  show(lowHigh[static_cast<size_t>(level)], true);
}

// Clamping holds the top level in place: 2 gives 2 and nothing is reapplied. A stored value out of
// range is repaired: 7 becomes 8, clamps to 2, differs from 7, and so is applied and saved.
void MainMenuController::quality() {
  engine::PrefStore& prefs = platform::prefs(*this);
  const int current = prefs.getInt(keys::kQuality);
  const int next = std::clamp(current + 1, 0, kHighestQuality);
  if (next != current) applyQuality(next);
  prefs.setInt(keys::kQuality, next);
  keepChosenQuality();
}

// The downward step: 0 stays 0, while a stored 7 becomes 6 and clamps to 2. A press at the end of
// the range still counts as a choice and turns adaptive scaling off.
void MainMenuController::quality1() {
  engine::PrefStore& prefs = platform::prefs(*this);
  const int current = prefs.getInt(keys::kQuality);
  const int next = std::clamp(current - 1, 0, kHighestQuality);
  if (next != current) applyQuality(next);
  prefs.setInt(keys::kQuality, next);
  keepChosenQuality();
}

// The player's quality wins over the adaptive scale, in this run and the later ones.
void MainMenuController::keepChosenQuality() {
  platform::prefs(*this).setInt(keys::kQualityChosen, 1);
  if (auto* renderer = world().service<engine::Renderer>()) renderer->setAdaptiveScale(false);
}

// Leaves the banner alone while the time check refuses ads, and does nothing without an ad
// manager.
void MainMenuController::hideBannerIfDue() {
  if (Ostrel::AdManager* ads = Ostrel::AdManager::Instance(world()).get())
    if (ads->ShowAdsForTimeCheck()) ads->HideBanner();
}

}  // namespace game
