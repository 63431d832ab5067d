// The outcome steps of GamePlayController: the claim panel, the completion steps, the fail panel
// with its revive offer, the pause panel and the totals bar.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_sequence.h"
#include "game/level/completion_achievements.h"
#include "game/navigation/finish_time_text.h"
#include "game/level/game_play_controller.h"
#include "game/level/level_payout.h"
#include "game/scene_refs/object_toggles.h"
#include "game/level/playercontroller.h"
#include "game/level/star_rating.h"
#include "game/model/game_model.h"
#include "game/navigation/loading_script.h"
#include "game/profile/profile_keys.h"
#include "game/profile/saturating_add.h"
#include "game/social/gpg_manager.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;

namespace {

// When each star of a rating appears on the complete panel (game seconds after the steps).
struct StarTiming {
  int rating;
  float delays[3];  // negative: that star is not shown
};
constexpr StarTiming kStarTimings[] = {
    {3, {0.3f, 1.5f, 2.3f}},
    {2, {0.2f, 1.5f, -1}},
    {1, {0.3f, -1, -1}},
};


}  // namespace

void GamePlayController::showInterstitial(int sequence) {
  Ostrel::AdManager* facade = ads();
  if (facade == nullptr) return;
  Ostrel::showInterstitialSequence(*facade, sequence, "GamePlayController");
}

void GamePlayController::showRewarded(int sequence) {
  Ostrel::AdManager* facade = ads();
  if (facade == nullptr) return;
  Ostrel::showRewardedSequence(*facade, sequence, "GamePlayController");
}

// --- the claim panel ---

void GamePlayController::ShowClaimPanel() {
  setLabel(timetext, finishTimeText(timer));
  setShown(completePanel, true);
  if (const int rating = starRating(timer); rating > 0) CoinsStar = rating;
  setShown(loading, false);
  TotalCoinsAssign(playedLevel());
  setLabel(cliamText[0], std::to_string(coins));
  setLabel(cliamText[1], std::to_string(static_cast<int>(static_cast<unsigned>(coins) << 1u)));
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideAdmobBannerRectangle();
    facade->HideBanner02();
    if (model::of(*this).tutorial().over()) {
      showInterstitial(0);
      if (facade->ShowAdsForTimeCheck()) facade->ShowBanner();
    }
  }
  // The first level of the tutorial: the hint on "Claim".
  if (model::of(*this).tutorial().advance(model::TutorialStep::Drive)) {
    setShown(claimHint, true);
  }
}

void GamePlayController::TotalCoinsAssign(int number) {
  const auto payout = levelPayout(number, CoinsStar);
  if (!payout) return;
  coins = payout->coins;
  addder = payout->counterStep;
}

void GamePlayController::HideCliamPanel() {
  setShown(claimHint, false);
  // One payout per completion: a second tap, or a doubled-claim ad that pays out after "Claim",
  // must not run the completion steps again.
  if (rewardClaimed_ || isInvoking("CompletePanelDelay")) return;
  invoke("CompletePanelDelay", 1.0f, [this] { CompletePanelDelay(); });
}

// --- the completion steps ---

void GamePlayController::CompletePanelDelay() {
  rewardClaimed_ = true;
  engine::PrefStore& prefs = platform::prefs(*this);
  const profile::LevelFamily family = playedFamily();
  const profile::LevelFamilyKeys& familyKeys = profile::levelFamilyKeys(family);
  const int level = playedLevel();
  const int rating = starRating(timer);

  // 1. the next level of the played family opens
  const int unlocked = prefs.getInt(familyKeys.unlock);
  if (level == unlocked && unlocked <= 13) prefs.setInt(familyKeys.unlock, unlocked + 1);
  // 2, 3, 4
  setShown(car, false);
  isScoreRound = true;
  isCoinsRound = true;
  model::Wallet wallet = model::of(*this).wallet();
  coinsRollBase_ = wallet.coins();
  wallet.earn(coins);
  // 5. the level's own score, known before the total is tested and posted
  if (rating > 0) star = rating;
  TotalScoreAssign(level);
  const int totalScore = prefs.getInt(keys::kScore);
  GPGManager* games = GPGManager::Instance(world());
  // 6, 7, 8
  if (games != nullptr) {
    unlockAchievements(*games, scoreAchievements(totalScore));
    games->postScore(totalScore);
    unlockAchievements(*games, levelAchievements(family, level));
  }
  // 9
  setShown(hideClaimButton, false);
  setShown(onClaimActiveButtons, true);
  // 10. prompts, by the played family's level
  if (prefs.getInt(keys::kLikePanel) == 1 && (level == 1 || level == 7)) setShown(likePanel, true);
  if (prefs.getInt(keys::kRateus) == 1 && level == 7) setShown(rateusPanel, true);
  if (level >= 2 && wallet.coins() >= 5000 && prefs.getInt(keys::kCivicUnlock) == 0)
    setShown(CivicUnlockPanel, true);
  // 11. the entry animation stops where it is
  if (engine::SceneObject* panel = completePanel.get())
    if (auto* animator = panel->getComponentInChildren<engine::Animator>(true)) animator->setEnabled(false);
  // 12. the stars, one by one
  for (const StarTiming& t : kStarTimings) {
    if (t.rating != rating) continue;
    using Show = void (GamePlayController::*)();
    constexpr Show kShows[] = {&GamePlayController::showStarSprite_1, &GamePlayController::showStarSprite_2,
                               &GamePlayController::showStarSprite_3};
    constexpr const char* kNames[] = {"showStarSprite_1", "showStarSprite_2", "showStarSprite_3"};
    for (size_t i = 0; i < 3; ++i)
      if (t.delays[i] >= 0) invoke(kNames[i], t.delays[i], [this, show = kShows[i]] { (this->*show)(); });
    keys::addToSaved(prefs, keys::kTotalStars, rating);
  }
  // 13
  if (games != nullptr) unlockAchievements(*games, starAchievements(prefs.getInt(keys::kTotalStars)));
  // 15 (the level's score was added in step 5)
  upperBarEnabler();
}

void GamePlayController::TotalScoreAssign(int number) {
  const auto levelScoreValue = levelScore(number, star);
  if (!levelScoreValue) return;
  score = *levelScoreValue;
  keys::addToSaved(platform::prefs(*this), keys::kScore, score);
}

void GamePlayController::showStar(size_t index) {
  playOnce(onClaimSound);
  if (engine::Image* image = starsprite[index].get()) image->gameObject().setActive(true);
}

void GamePlayController::showStarSprite_1() { showStar(0); }
void GamePlayController::showStarSprite_2() { showStar(1); }
void GamePlayController::showStarSprite_3() { showStar(2); }

void GamePlayController::showTotals(bool shown) {
  setShown(upperBar, shown);
  for (const auto& item : hudUnderTotals) setShown(item, !shown);
}

void GamePlayController::upperBarEnabler() {
  const engine::PrefStore& prefs = platform::prefs(*this);
  showTotals(true);
  setLabel(totalScorShow, std::to_string(prefs.getInt(keys::kScore)));
  setLabel(totalCoinsShow, std::to_string(model::of(*this).wallet().coins()));
  setLabel(StarText, std::to_string(prefs.getInt(keys::kTotalStars)));
}

// --- the fail panel and the revive ---

bool GamePlayController::reviveOffered() const {
  Ostrel::AdManager* facade = ads();
  return facade != nullptr && playercontroller::instance && facade->IsAnyRewardedAdAvailable();
}

void GamePlayController::FailDelay() {
  setShown(loading, false);
  if (isWin) return;
  engine::PrefStore& prefs = platform::prefs(*this);
  world().setAudioPaused(true);
  setShown(failPanel, true);
  upperBarEnabler();
  // The revive is offered whenever a rewarded ad can pay for it.
  setShown(RevivePanel, reviveOffered());
  world().setTimeScale(0);
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideBanner();
    facade->HideBanner02();
    if (model::of(*this).tutorial().over()) {
      if (prefs.getInt(keys::kUnlock) > 0 || prefs.getInt(keys::kUnlock1) > 0) showInterstitial(0);
      if (facade->ShowAdsForTimeCheck()) facade->ShowAdmobBannerRectangle();
    }
  }
}

void GamePlayController::ReviveReward() {
  world().setTimeScale(1);
  world().setAudioPaused(false);
  // A fail still pending from a second volume would close the revived run again.
  cancelInvoke("FailDelay");
  setShown(RevivePanel, false);
  setShown(failPanel, false);  // the fail panel's driving buttons come back with it
  setShown(loading, false);
  showTotals(false);
  if (Ostrel::AdManager* facade = ads()) facade->HideAdmobBannerRectangle();
  LoadingScript::Loading_Index = 0;
  playercontroller* handler = playercontroller::instance.get();
  if (handler == nullptr) {
    engine::log::error("GamePlayController: a revive was paid with no player car to put back");
    return;
  }
  handler->Revive();
  handler->isgameover = true;
}

// --- the pause panel ---

void GamePlayController::PauseDelay() {
  engine::PrefStore& prefs = platform::prefs(*this);
  setShown(loading, false);
  btnClickSound();
  world().setAudioPaused(true);
  setShown(pausPanel, true);
  upperBarEnabler();
  world().setTimeScale(0);
  if (Ostrel::AdManager* facade = ads()) {
    facade->HideBanner02();
    facade->HideBanner();
    if (model::of(*this).tutorial().over()) {
      if (prefs.getInt(keys::kUnlock) > 10 || prefs.getInt(keys::kUnlock1) > 10) showInterstitial(0);
      if (facade->ShowAdsForTimeCheck()) facade->ShowAdmobBannerRectangle();
    }
  }
}

void GamePlayController::btnClickSound() {
  // "Sound" is the effects volume; the click plays only at full volume, as the menus do.
  if (platform::prefs(*this).getInt(keys::kSound) != 1) return;
  engine::SceneObject* o = soundPlay.get();
  auto* source = o ? o->getComponent<engine::AudioSource>() : nullptr;
  if (source == nullptr) return;
  source->setMute(false);
  source->Play();
}

}  // namespace game
