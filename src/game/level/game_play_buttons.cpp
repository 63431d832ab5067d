// The panel buttons of GamePlayController, dispatched by the button's object name, and the
// promotion buttons.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/ads/reward_manager.h"
#include "game/level/game_play_controller.h"
#include "game/scene_refs/object_toggles.h"
#include "game/model/game_model.h"
#include "game/navigation/levelselection.h"
#include "game/navigation/loading_script.h"
#include "game/navigation/scene_names.h"
#include "game/profile/profile_keys.h"
#include "game/social/open_link.h"
#include "game/social/social_settings.h"
#include "platform/device/device_services.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;

namespace {

constexpr int kDoubledCoinsReward = 5;  // RewardManager: Claim2
constexpr int kReviveReward = 6;        // RewardManager: ReviveReward
// Highest level index. A stored selection of kLastLevel + 1 means that "Next" was pressed on the
// last level; nextDestination handles that value.
constexpr int kLastLevel = keys::kLevelCount - 1;

struct PanelButton {
  std::string_view name;
  void (GamePlayController::*press)();  // null: the button is known and does nothing
};

}  // namespace

// Finds the button by comparing its scene object's name with the table, so renaming an object in
// the scene cuts it off from its action. The first match ends the search.
void GamePlayController::PanelButtonClick(engine::Button& btn) {
  // The steering-scheme buttons are scene furniture: no scheme switch exists.
  static const std::array<PanelButton, 17> kButtons{{
      {"Restart", &GamePlayController::Restart},
      {"Resume", &GamePlayController::Resume},
      {"Home", &GamePlayController::Home},
      {"Next", &GamePlayController::Next},
      {"Paus", &GamePlayController::Paus},
      {"Claim", &GamePlayController::Claim},
      {"Claim*2", &GamePlayController::ClaimDoubled},
      {"Revive", &GamePlayController::Revive},
      {"LikeYes", &GamePlayController::LikeYes},
      {"LikeNo", &GamePlayController::LikeNo},
      {"Yes", &GamePlayController::RateYes},
      {"No", &GamePlayController::RateNo},
      {"CivicYes", &GamePlayController::CivicYes},
      {"CivicNo", &GamePlayController::CivicNo},
      {"Steering", nullptr},
      {"Tilday", nullptr},
      {"LRbtn", nullptr},
  }};
  const std::string& name = btn.gameObject().name();
  for (const PanelButton& b : kButtons)
    if (b.name == name) {
      if (b.press != nullptr) (this->*b.press)();
      return;
    }
}

// Matches the button's name against the promotion table of OpenLink and calls that entry's member
// function, so a new promotion needs an entry there and no code here.
void GamePlayController::ButtonClick(engine::Button& btn) {
  const std::string& name = btn.gameObject().name();
  for (const OpenLink::Promotion& p : OpenLink::promotions()) {
    if (p.name != name) continue;
    // The component is added on the first promotion click and found again on later ones, so
    // repeated clicks do not pile up OpenLink components.
    OpenLink* link = gameObject().getComponent<OpenLink>();
    if (link == nullptr) link = &gameObject().addComponent<OpenLink>();
    (link->*p.open)();
    return;
  }
}

// The pause and fail panels leave the time scale at 0, so it goes back to 1 along with the reload.
void GamePlayController::Restart() {
  LoadingScript::Loading_Index = 0;
  world().setTimeScale(1);
  showTotals(false);
  world().reloadActiveScene();
}

// Takes back what Paus and PauseDelay did: the pause ads, the paused audio, the totals bar, the
// stopped time and the panel. Anything added to the pause steps needs its counterpart here.
void GamePlayController::Resume() {
  LoadingScript::Loading_Index = 0;
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideBanner();
    facade->HideAdmobBannerRectangle();
    if (facade->ShowAdsForTimeCheck()) facade->ShowBanner02();
  }
  btnClickSound();
  world().setAudioPaused(false);
  showTotals(false);
  world().setTimeScale(1);
  setShown(pausPanel, false);
}

void GamePlayController::Home() {
  const engine::PrefStore& prefs = platform::prefs(*this);
  LoadingScript::Loading_Index = 0;
  btnClickSound();
  // The steps below still use this component and its world, so they rely on the scene change not
  // destroying it within this call.
  world().loadScene(nav::kMainScene);
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideAdmobBannerRectangle();
    facade->HideBanner();
    facade->HideBanner02();
    // One family is enough: with 6 in either unlock key the interstitial shows, with 5 in both it
    // does not.
    if (prefs.getInt(keys::kUnlock) > 5 || prefs.getInt(keys::kUnlock1) > 5) showInterstitial(1);
  }
  // The main menu switches the pause off when it starts.
  world().setAudioPaused(true);
  showTotals(false);
  world().setTimeScale(1);
}

void GamePlayController::Next() {
  LoadingScript::Loading_Index = 0;
  world().setTimeScale(1);
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideAdmobBannerRectangle();
    facade->HideBanner();
    facade->HideBanner02();
  }
  model::of(*this).tutorial().advance(model::TutorialStep::Claimed);
  showTotals(false);
  // Must come before nextDestination, which compares the stored selection after the step:
  // finishing index 0 stores 1, the value its garage hint tests for.
  advanceSelectedLevel();
  if (const auto destination = nextDestination()) world().loadScene(*destination);
}

// The scene's name picks which family's key moves. In any other scene the key stays empty and
// nothing is written.
void GamePlayController::advanceSelectedLevel() {
  engine::PrefStore& prefs = platform::prefs(*this);
  const std::string& scene = world().activeSceneName();
  std::string_view key;
  if (scene == nav::kStuntLevels) key = keys::kSelectedLevel1;
  if (scene == nav::kRacingLevels) key = keys::kSelectedLevel;
  if (key.empty()) return;
  // There is no upper limit at this point. From the last level the value becomes kLastLevel + 1,
  // which nextDestination recognises as the end of the family.
  const int advanced = prefs.getInt(key) + 1;
  prefs.setInt(key, advanced);
  // The static copy follows the saved value, so both name the same level.
  levelselection::selectedLevel = advanced;
}

// More than a query: it also writes the hint flag and pulls back a selection that ran past the
// end. Call it once per "Next", after advanceSelectedLevel. The hint is tested first and so wins
// over the other destinations.
std::optional<std::string_view> GamePlayController::nextDestination() {
  engine::PrefStore& prefs = platform::prefs(*this);
  const std::string& scene = world().activeSceneName();
  // The one-time garage hint after the first racing level.
  if (prefs.getInt(keys::kSelectedLevel) == 1 && model::of(*this).wallet().coins() >= 500 && prefs.getInt(keys::kNext) == 1) {
    // With the flag at 0 the test above fails from now on, so later levels go to their selection
    // screen even with 500 coins or more.
    prefs.setInt(keys::kNext, 0);
    return nav::kMainScene;
  }
  // The played family ran past its last level.
  if (prefs.getInt(keys::kSelectedLevel) == kLastLevel + 1 || prefs.getInt(keys::kSelectedLevel1) == kLastLevel + 1) {
    if (scene == nav::kStuntLevels) {
      // One past the end names no level, so the selection returns to the last one before the main
      // scene loads.
      prefs.setInt(keys::kSelectedLevel1, kLastLevel);
      return nav::kMainScene;
    }
    if (scene == nav::kRacingLevels) {
      prefs.setInt(keys::kSelectedLevel, kLastLevel);
      return nav::kMainScene;
    }
    return std::nullopt;
  }
  if (scene == nav::kStuntLevels) return nav::kStuntSelection;
  if (scene == nav::kRacingLevels) return nav::kRacingSelection;
  return std::nullopt;
}

void GamePlayController::Paus() {
  // A press during the 3 s wait is refused here too, so PauseDelay is not scheduled twice.
  if (!pausable()) return;
  LoadingScript::Loading_Index = 2;
  setShown(loading, true);
  // The world stands still from the press, not from the panel: car, props, clock and the driving
  // inputs hold where they are (a frozen physics step keeps every velocity for the resume), so
  // the card's 3 s count real time.
  world().setTimeScale(0);
  invokeRealtime("PauseDelay", 3.0f, [this] { PauseDelay(); });
}

// Combines flags, pending invokes and panel states, because no single variable holds the phase of
// the run. The invoke names must match the strings used when scheduling.
bool GamePlayController::pausable() const {
  // islevelComplete reads the other way round: it is true until Complete runs. A pending FailDelay
  // counts as ending, which covers the 3 s between the hit and the fail panel.
  const bool ending = !islevelComplete || isWin || isInvoking("FailDelay");
  // The pending PauseDelay covers the time before the panel is up, the panel's own state the time
  // after.
  const bool paused = isInvoking("PauseDelay") || (pausPanel && pausPanel->activeInHierarchy());
  const bool stopped = failPanel && failPanel->activeInHierarchy();
  return !ending && !paused && !stopped;
}

// HideCliamPanel only schedules the completion steps, 1 s ahead. If the tutorial moves on with
// this press, the time scale is set to 1 so that this delay can run.
void GamePlayController::Claim() {
  HideCliamPanel();
  if (model::of(*this).tutorial().advance(model::TutorialStep::PressClaim)) world().setTimeScale(1);
}

// Pays nothing itself. The payout comes back through LevelRewards to Claim2, and until then
// "Claim" remains usable.
void GamePlayController::ClaimDoubled() {
  world().setTimeScale(1);
  RewardManager* rewards = RewardManager::Instance(world()).get();
  Ostrel::AdManager* facade = ads();
  if (rewards == nullptr || facade == nullptr) {
    engine::log::error("GamePlayController: no ads to pay a doubled claim; \"Claim\" still pays");
    return;
  }
  // Set before the ad is shown, so the reward type is already in place when the ad pays.
  rewards->RewardType = kDoubledCoinsReward;
  showRewarded(0);
}

void GamePlayController::Revive() {
  // The run stays frozen behind the fail panel until the ad pays; ReviveReward restarts time.
  RewardManager* rewards = RewardManager::Instance(world()).get();
  Ostrel::AdManager* facade = ads();
  if (rewards == nullptr || facade == nullptr) {
    engine::log::error("GamePlayController: no ads to pay a revive");
    return;
  }
  rewards->RewardType = kReviveReward;
  showRewarded(0);
}

// Leads straight on to the rating prompt. Storing 0 keeps CompletePanelDelay from asking again, as
// it shows the like panel only for 1.
void GamePlayController::LikeYes() {
  setShown(likePanel, false);
  platform::prefs(*this).setInt(keys::kLikePanel, 0);
  setShown(rateusPanel, true);
}

void GamePlayController::LikeNo() {
  engine::PrefStore& prefs = platform::prefs(*this);
  setShown(likePanel, false);
  prefs.setInt(keys::kLikePanel, 0);
  // Arms the rating prompt, which CompletePanelDelay shows after level index 7.
  prefs.setInt(keys::kRateus, 1);
}

void GamePlayController::RateYes() {
  setShown(rateusPanel, false);
  // Stored before the page is looked up, so the answer counts whether or not a page can be opened.
  platform::prefs(*this).setInt(keys::kRateus, 0);
  const SocialSettings* settings = world().service<SocialSettings>();
  if (settings == nullptr || settings->gameStorePage.empty()) {
    engine::log::error("GamePlayController: no store page configured for rating the game");
    return;
  }
  platform::DeviceServices* device = world().service<platform::DeviceServices>();
  if (device == nullptr) {
    engine::log::error("GamePlayController: no device services to open " + settings->gameStorePage);
    return;
  }
  device->openUrl(settings->gameStorePage);
}

void GamePlayController::RateNo() {
  setShown(rateusPanel, false);
  // Keeps the prompt armed: finishing level index 7 again brings it back.
  platform::prefs(*this).setInt(keys::kRateus, 1);
}

// Moves the selection on as "Next" does, but goes to the main scene without asking
// nextDestination.
void GamePlayController::CivicYes() {
  LoadingScript::Loading_Index = 0;
  advanceSelectedLevel();
  world().loadScene(nav::kMainScene);
  if (Ostrel::AdManager* facade = ads())
    if (facade->ShowAdsForTimeCheck()) facade->HideAdmobBannerRectangle();
}

void GamePlayController::CivicNo() {
  // CompletePanelDelay offers the panel only while this key is 0, so a refusal ends the offer.
  platform::prefs(*this).setInt(keys::kCivicUnlock, 1);
  setShown(CivicUnlockPanel, false);
}

}  // namespace game
