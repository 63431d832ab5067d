#pragma once
// The hub of a level scene: activates the selected level, spawns the chosen car with its saved
// stats, picks a sky, times the run, and is where a run ends: Complete at the finish, Fail on a
// game-over volume, Claim2 after a rewarded ad doubled the payout. After a completion it rolls
// the score and coin counters up, frame by frame.
//
// The outcome panels are its steps too: the claim panel (time, stars, payout, doubled claim),
// the completion steps (unlock, totals, achievements, leaderboard, stars one by one, prompts),
// the fail panel with its revive offer, the pause panel, and every panel button, dispatched by
// the button's object name through PanelButtonClick.
//
// Everything is scored by the played family: "SelectedLevel" and "Unlock" in "LevelsScene",
// "SelectedLevel1" and "Unlock1" in any other level scene.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/focus_watch.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/profile/profile_keys.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class SceneObject;
class Text;
struct SkyMaterial;
}  // namespace engine

namespace Ostrel {
class AdManager;
}

namespace game {

class GamePlayController : public engine::Component {
 public:
  std::vector<engine::Template> vehicals;                         // car templates by vehicle index
  std::vector<engine::Handle<engine::SceneObject>> levels;        // the 15 level roots
  std::vector<std::shared_ptr<const engine::SkyMaterial>> skyboxes;
  int score = 0;
  int star = 0;
  static int coins;  // payout of the current completion; kept between scenes
  engine::Handle<engine::SceneObject> completePanel;
  engine::Handle<engine::SceneObject> onClaimActiveButtons;
  engine::Handle<engine::SceneObject> hideClaimButton;
  engine::Handle<engine::SceneObject> failPanel;
  engine::Handle<engine::SceneObject> pausPanel;
  engine::Handle<engine::SceneObject> RevivePanel;
  engine::Handle<engine::SceneObject> rateusPanel;
  engine::Handle<engine::SceneObject> likePanel;
  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> StarText;
  engine::Handle<engine::Text> levelNumber;
  std::array<engine::Handle<engine::Image>, 3> starsprite;
  std::array<engine::Handle<engine::Text>, 2> cliamText;
  engine::Handle<engine::SceneObject> CivicUnlockPanel;
  std::shared_ptr<const engine::AudioClip> completesound;
  std::shared_ptr<const engine::AudioClip> onClaimSound;
  std::shared_ptr<const engine::AudioClip> scoreCountSound;
  engine::Handle<engine::SceneObject> drivekitCamera;
  engine::Handle<engine::SceneObject> FinishCamera;
  engine::Handle<engine::SceneObject> soundPlay;
  engine::Handle<engine::SceneObject> bg;
  engine::Handle<engine::SceneObject> upperBar;
  // The driving HUD items the totals bar takes the place of while it shows (level caption, pause).
  std::vector<engine::Handle<engine::SceneObject>> hudUnderTotals;
  engine::Handle<engine::Text> timetext;
  engine::Handle<engine::Text> totalScorShow;
  engine::Handle<engine::Text> totalCoinsShow;
  bool isWin = false;
  bool isScoreRound = false;
  bool isCoinsRound = false;
  bool istimerRuning = false;
  int scoreCounter = 0;
  int coinsCounter = 0;
  static engine::Handle<GamePlayController> instance;
  bool islevelComplete = true;  // one-shot guard of Complete
  int addder = 0;               // step of the coin counter
  engine::Handle<engine::SceneObject> car;
  engine::Handle<engine::SceneObject> playercars;  // the object tagged "Player", looked up lazily
  engine::Handle<engine::SceneObject> loading;
  float timer = 0;  // elapsed level time, game seconds
  int CoinsStar = 0;

  // Tutorial hints of the first level: driving (step 7) and "Claim" (step 8).
  engine::Handle<engine::SceneObject> driveHint;
  engine::Handle<engine::SceneObject> claimHint;

  // The finish was reached: stops the timer and the music, opens the claim panel 2 s later.
  void Complete();
  // A game-over volume was hit: the fail steps follow 3 s later (every call schedules one).
  void Fail();
  // A rewarded ad for the doubled payout paid out.
  void Claim2();
  // Saves the level strip's scroll position for the level index (0..14; others write nothing).
  void levelSelectionContainerPos(int number);

  // --- outcome steps; the deferred ones are reached by name ---
  void ShowClaimPanel();
  // Sets `coins` and the counter step from the payout table (other indices change nothing).
  void TotalCoinsAssign(int number);
  void HideCliamPanel();
  void CompletePanelDelay();
  // Sets `score` from the stars awarded and adds it to "Score" (other indices add nothing).
  void TotalScoreAssign(int number);
  void showStarSprite_1();
  void showStarSprite_2();
  void showStarSprite_3();
  void upperBarEnabler();
  // The totals bar on or off, and the HUD items under it the other way.
  void showTotals(bool shown);
  void FailDelay();
  void PauseDelay();
  // The run is under way and not paused: the pause button and a loss of focus may pause it.
  bool pausable() const;
  void btnClickSound();
  // Every outcome, pause and prompt button; a name it does not know does nothing.
  void PanelButtonClick(engine::Button& btn);
  // The four promotion buttons, by the promotion's name.
  void ButtonClick(engine::Button& btn);
  // The revive ad paid out: play goes on from the last checkpoint.
  void ReviveReward();

  // The played family and its selected level index.
  profile::LevelFamily playedFamily() const;
  int playedLevel() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine WAitCanControl();
  void playOnce(const std::shared_ptr<const engine::AudioClip>& clip);
  // At the finish: the run's best time, stars, splits and ghost, recorded as one.
  void recordRun();
  bool inRacingScene() const;
  Ostrel::AdManager* ads() const;
  // The facade's sequence calls; a sequence the ad settings lack is logged, not thrown on.
  void showInterstitial(int sequence);
  void showRewarded(int sequence);
  void showStar(size_t index);
  bool reviveOffered() const;
  void HideDriveHint();

  // Panel buttons by name (see game_play_buttons.cpp).
  void Restart();
  void Resume();
  void Home();
  void Next();
  void Paus();
  void Claim();
  void ClaimDoubled();
  void Revive();
  void LikeYes();
  void LikeNo();
  void RateYes();
  void RateNo();
  void CivicYes();
  void CivicNo();
  // "Next" and "CivicYes": the played family's selected level moves on by one.
  void advanceSelectedLevel();
  // Where "Next" goes; empty when it stays.
  std::optional<std::string_view> nextDestination();

  engine::FocusWatch focusWatch_;  // losing focus takes the pause button's path
  bool rewardClaimed_ = false;  // the completion steps ran: later claims pay nothing more
  std::optional<int> coinsRollBase_;  // "earn" before this completion's payout
};

}  // namespace game
