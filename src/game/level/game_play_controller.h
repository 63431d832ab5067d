#pragma once
// The hub of a level scene: activates the selected level, spawns the chosen car with its saved
// stats, picks a sky, times the run, and is where a run ends: Complete at the finish, Fail on a
// game-over volume, Claim2 after a rewarded ad doubled the payout. After a completion it rolls
// the score and coin counters up, frame by frame. The outcome panels' steps belong to it too.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {
class AudioClip;
class Image;
class SceneObject;
class Text;
struct SkyMaterial;
}  // namespace engine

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

  // The finish was reached: stops the timer and the music, opens the claim panel 2 s later.
  void Complete();
  // A game-over volume was hit: the fail steps follow 3 s later (every call schedules one).
  void Fail();
  // A rewarded ad for the doubled payout paid out.
  void Claim2();
  // Saves the level strip's scroll position for the level index (0..14; others write nothing).
  void levelSelectionContainerPos(int number);

  // Outcome steps, reached by deferred calls by name.
  void ShowClaimPanel();
  void HideCliamPanel();
  void CompletePanelDelay();
  void FailDelay();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine WAitCanControl();
  void playOnce(const std::shared_ptr<const engine::AudioClip>& clip);
  bool inRacingScene() const;
};

}  // namespace game
