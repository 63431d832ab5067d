/*
 * Drives a free-roam scene as a small state machine on timer, countTimer, gift and the world's
 * time scale. Start shows the car and starts a countdown; Update runs it down and places a gift,
 * which slows time until girlOk, RewardOK or Resume sets it back to 1. GiftReward pays and removes
 * the gift, and RewardOK starts the next countdown, so the loop goes on only once the reward panel
 * is confirmed. Ad calls go through a facade that may be absent.
 */
#include "game/free_mode/free_mode_controller.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_sequence.h"
#include "game/scene_refs/object_toggles.h"
#include "game/model/game_model.h"
#include "game/navigation/scene_names.h"
#include "game/profile/profile_keys.h"
#include "game/profile/saturating_add.h"
#include "game/social/gpg_manager.h"
#include "game/social/open_link.h"
#include "platform/services/services.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

namespace keys = profile;

engine::Handle<freeModeController> freeModeController::instance;

namespace {

constexpr int kUsedEntries = 3;  // only the first three spots, lengths and amounts take part
constexpr float kSlowMotion = 0.2f;

// Pointing at a member list, not at its values, lets the table be static while the amounts are
// read from the controller at payout.
struct RewardKind {
  std::vector<int> freeModeController::*amounts;
  std::string_view key;  // empty: coins, which go to the wallet
  std::string_view suffix;
};

// The row order is the meaning of randomReward, so moving a row changes what that field says.
// Suffixes begin with a space because they are joined straight to the number: 500 gives "500
// Coins".
const std::array<RewardKind, 3> kRewardKinds{{
    {&freeModeController::coins, {}, " Coins"},
    {&freeModeController::stars, keys::kTotalStars, " Stars"},
    {&freeModeController::scors, keys::kScore, " Score"},
}};

struct NamedButton {
  std::string_view name;
  void (freeModeController::*press)();  // null: known, does nothing
};

// Guards the random index 0..2: a shorter list is logged and refused instead of being read past
// its end.
template <class T>
bool hasUsedEntries(const std::vector<T>& list, const char* field) {
  if (list.size() >= kUsedEntries) return true;
  engine::log::error(std::string("freeModeController: ") + field + " needs at least 3 entries, has " +
                     std::to_string(list.size()));
  return false;
}

}  // namespace

// Minutes are floored and the remaining seconds rounded to the nearest: 75.4 gives "1 : 15" and
// 5.2 gives "0 : 05". A negative span, left when the last frame overshoots zero, reads as "0 :
// 00".
std::string freeModeController::countdownText(float seconds) {
  const float t = seconds < 0 ? 0 : seconds;
  const int minutes = static_cast<int>(std::floor(t / 60));
  const long rest = std::lround(std::fmod(t, 60.0f));
  return fmt::format("{} : {:02}", minutes, rest);
}

Ostrel::AdManager* freeModeController::ads() const { return Ostrel::AdManager::Instance(world()).get(); }

bool freeModeController::adsAllowed() const {
  Ostrel::AdManager* facade = ads();
  return facade != nullptr && facade->ShowAdsForTimeCheck();
}

void freeModeController::showInterstitial(int sequence) {
  Ostrel::AdManager* facade = ads();
  if (facade == nullptr) return;
  Ostrel::showInterstitialSequence(*facade, sequence, "freeModeController");
}

void freeModeController::Start() {
  engine::World& w = world();
  engine::PrefStore& prefs = platform::prefs(*this);
  w.setTimeScale(1);
  // The pause panel's Restart and Home leave the audio paused; a new drive must be heard.
  w.setAudioPaused(false);
  instance = handle<freeModeController>();
  if (Ostrel::AdManager* facade = ads()) {
    if (facade->ShowAdsForTimeCheck()) facade->ShowBanner02();
    facade->HideBanner();
    facade->HideAdmobBannerRectangle();
  }
  showCar();
  // The last sky of the list is never chosen.
  if (skyboxes.size() >= 2) {
    const int pick = w.random().range(0, static_cast<int>(skyboxes.size()) - 1);
    if (auto* settings = w.service<engine::RenderSettings>()) settings->skybox = skyboxes[static_cast<size_t>(pick)];
  }
  startCountdown();
  if (!prefs.hasKey(keys::kCarControl)) prefs.setInt(keys::kCarControl, 0);
  startRoutine(WAitCanControl());
  focusWatch_.start(w);
}

// Clears the shared handle only if it still names this controller, so a successor that registered
// first keeps its place.
void freeModeController::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void freeModeController::showCar() {
  const model::DriveSetup drive = model::of(*this).drive();
  const int v = drive.car();
  engine::SceneObject* car =
      v >= 0 && v < static_cast<int>(vehicals.size()) ? vehicals[static_cast<size_t>(v)].get() : nullptr;
  if (car == nullptr) {
    engine::log::error("freeModeController: vehicle " + std::to_string(v) + " has no car in this scene");
    return;
  }
  car->setActive(true);
  auto* vc = car->getComponent<platform::VehicleController>();
  // Without saved values the car is still shown and keeps the numbers it was placed with.
  if (const auto values = drive.values(v); vc != nullptr && values) {
    vc->maxSpeed = values->maxSpeed;
    vc->steerAngle = values->steerAngle;
    vc->maxEngineTorque = values->maxEngineTorque;
  }
}

// Waits in real seconds, so a pause or slow motion does not stretch the three seconds. A missing
// player car ends the routine without a retry.
engine::Routine freeModeController::WAitCanControl() {
  co_await engine::WaitRealSeconds{3};
  engine::SceneObject* player = platform::playerCar(world(), playercars);
  if (player == nullptr) co_return;
  if (auto* vc = player->getComponent<platform::VehicleController>()) vc->canControl = true;
}

void freeModeController::startCountdown() {
  if (!hasUsedEntries(giftApearTime, "giftApearTime")) return;
  timer = giftApearTime[static_cast<size_t>(world().random().range(0, kUsedEntries))];
  countTimer = true;
}

void freeModeController::Update() {
  // The panel check stops a focus loss from pausing twice, which would repeat the ad calls.
  if (focusWatch_.lost(world()) && !(pausPanel && pausPanel->activeInHierarchy())) Paus();
  if (countTimer) {
    timer -= world().time().deltaTime;
    setLabel(TimerText, countdownText(timer));
  }
  // placeGift sets timer back to 0, so this strict test fires once per countdown, and an idle
  // timer of 0 does not fire.
  if (timer < 0) placeGift();
  platform::playerCar(world(), playercars);
}

// Ends the countdown before checking the scene's data, so a missing box or spot is met once rather
// than in every frame.
void freeModeController::placeGift() {
  timer = 0;
  countTimer = false;
  setLabel(TimerText, countdownText(0));
  if (!hasUsedEntries(giftPos, "giftPos") || !giftBox) return;
  // Two independent draws: the gift stands at spot a but takes the rotation of spot b, and both
  // may be the same spot.
  const int a = world().random().range(0, kUsedEntries);
  const int b = world().random().range(0, kUsedEntries);
  engine::SceneObject* at = giftPos[static_cast<size_t>(a)].get();
  engine::SceneObject* facing = giftPos[static_cast<size_t>(b)].get();
  if (at == nullptr || facing == nullptr) {
    engine::log::error("freeModeController: a gift spot is missing");
    return;
  }
  gift = world().instantiate(giftBox, at->transform().position(), facing->transform().rotation()).handle();
  world().setTimeScale(kSlowMotion);
  setShown(girlPanel, true);
}

void freeModeController::girlOk() {
  setShown(girlPanel, false);
  world().setTimeScale(1);
}

// Draws twice: first the kind, then one of that kind's three amounts. A short table returns before
// the gift is destroyed, so nothing is paid and the box stays.
void freeModeController::GiftReward() {
  // One payout per placed gift: a second contact, or a late reward, finds it gone.
  engine::SceneObject* placed = gift.get();
  if (placed == nullptr || placed->isDestroyed()) return;
  randomReward = world().random().range(0, kUsedEntries);
  const RewardKind& kind = kRewardKinds[static_cast<size_t>(randomReward)];
  const std::vector<int>& amounts = this->*kind.amounts;
  if (!hasUsedEntries(amounts, "a reward table")) return;
  const int amount = amounts[static_cast<size_t>(world().random().range(0, kUsedEntries))];
  setLabel(rewardText, "Congratulations!. You achieved a " + std::to_string(amount) + std::string(kind.suffix));
  if (kind.key.empty())
    model::of(*this).wallet().earn(amount);
  else
    profile::addToSaved(platform::prefs(*this), kind.key, amount);
  setShown(rewardPanel, true);
  // Removing the box is what makes the check at the top refuse the next call.
  world().destroy(*placed);
}

void freeModeController::RewardOK() {
  if (GPGManager* games = GPGManager::Instance(world())) games->UnlockAchievment03();
  // GiftReward has normally removed the gift already; this covers a panel confirmed while one
  // still stands, before a new countdown can overwrite the handle.
  if (engine::SceneObject* placed = gift.get(); placed != nullptr && !placed->isDestroyed()) world().destroy(*placed);
  setShown(rewardPanel, false);
  startCountdown();
  world().setTimeScale(1);
  if (adsAllowed()) showInterstitial(0);
}

void freeModeController::ButtonClick(engine::Button& btn) {
  static const std::array<NamedButton, 6> kButtons{{
      {"Paus", &freeModeController::Paus},
      {"Resume", &freeModeController::Resume},
      {"Restart", &freeModeController::Restart},
      {"Home", &freeModeController::Home},
      {"Tilday", nullptr},
      {"LRbtn", nullptr},
  }};
  const std::string& name = btn.gameObject().name();
  for (const NamedButton& b : kButtons)
    if (b.name == name) {
      // The two null entries still end the search, so those names are not looked up as promotions.
      if (b.press != nullptr) (this->*b.press)();
      return;
    }
  openPromotion(name);
}

bool freeModeController::openPromotion(const std::string& name) {
  for (const OpenLink::Promotion& p : OpenLink::promotions()) {
    if (p.name != name) continue;
    OpenLink* link = gameObject().getComponent<OpenLink>();
    if (link == nullptr) link = &gameObject().addComponent<OpenLink>();
    (link->*p.open)();
    return true;
  }
  return false;
}

void freeModeController::Paus() {
  const engine::PrefStore& prefs = platform::prefs(*this);
  world().setTimeScale(0);
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideBanner();
    facade->HideBanner02();
    // Either unlock value must be above 10: at 10 no interstitial is asked for, at 11 it is.
    if (prefs.getInt(keys::kUnlock) > 10 || prefs.getInt(keys::kUnlock1) > 10) showInterstitial(0);
    if (facade->ShowAdsForTimeCheck()) facade->ShowAdmobBannerRectangle();
  }
  world().setAudioPaused(true);
  setShown(pausPanel, true);
}

// Sets full speed whatever the scale was before the pause, so a pause taken during slow motion
// ends the slow motion too.
void freeModeController::Resume() {
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideAdmobBannerRectangle();
    facade->HideBanner();
    if (facade->ShowAdsForTimeCheck()) facade->ShowBanner02();
  }
  world().setTimeScale(1);
  world().setAudioPaused(false);
  setShown(pausPanel, false);
}

void freeModeController::Restart() { world().loadScene(nav::kFreeModeScene); }

void freeModeController::Home() {
  const engine::PrefStore& prefs = platform::prefs(*this);
  world().loadScene(nav::kMainScene);
  if (!adsAllowed()) return;
  // Not null here: adsAllowed has just checked the same facade.
  Ostrel::AdManager* facade = ads();
  facade->HideAdmobBannerRectangle();
  facade->HideBanner();
  facade->HideBanner02();
  if (prefs.getInt(keys::kUnlock) > 5 || prefs.getInt(keys::kUnlock1) > 5) showInterstitial(1);
}

}  // namespace game
