/*
 * Sets up a level scene, runs its clock and counters, and starts the steps that end a run. Start
 * switches on the selected level, spawns the car and starts the timer, while a routine hands over
 * the controls some seconds later. Complete stops the clock, records the run and schedules the
 * claim panel; Fail schedules the fail steps. The completion steps raise two flags that make
 * Update roll the counters up. Rewarded ads reach the level through a service registered in Awake.
 */
#include "game/level/game_play_controller.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/level_rewards.h"
#include "game/level/ghost_replay.h"
#include "game/level/level_strip_positions.h"
#include "game/level/playercontroller.h"
#include "game/level/star_rating.h"
#include "game/scene_refs/object_names.h"
#include "game/scene_refs/object_toggles.h"
#include "game/model/game_model.h"
#include "game/navigation/scene_names.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "game/profile/saturating_add.h"
#include "platform/services/services.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

namespace keys = profile;

// DrivingHud finds the level through this handle and takes a null as free drive.
engine::Handle<GamePlayController> GamePlayController::instance;
int GamePlayController::coins = 0;

namespace {
constexpr float kDriveHintSeconds = 8.0f;

// The rewarded ads' payouts, for as long as this level lives.
class LevelPayouts : public LevelRewards {
 public:
  explicit LevelPayouts(engine::Handle<GamePlayController> level) : level_(std::move(level)) {}
  bool payDoubledCoins() override { return pay(&GamePlayController::Claim2); }
  bool payRevive() override { return pay(&GamePlayController::ReviveReward); }

 private:
  bool pay(void (GamePlayController::*payout)()) {
    // The service can outlive the scene, so it holds a handle and resolves it at each payout. If
    // the level is gone, false tells the caller that nothing was paid.
    GamePlayController* level = level_.get();
    if (level == nullptr) return false;
    (level->*payout)();
    return true;
  }
  engine::Handle<GamePlayController> level_;
};
}  // namespace

bool GamePlayController::inRacingScene() const { return world().activeSceneName() == nav::kRacingLevels; }

profile::LevelFamily GamePlayController::playedFamily() const {
  return inRacingScene() ? profile::LevelFamily::Racing : profile::LevelFamily::Stunt;
}

// Reads the saved selection on each call, so after advanceSelectedLevel it names the next level
// and no longer the one just driven.
int GamePlayController::playedLevel() const {
  return platform::prefs(*this).getInt(profile::levelFamilyKeys(playedFamily()).selectedLevel);
}

Ostrel::AdManager* GamePlayController::ads() const { return Ostrel::AdManager::Instance(world()).get(); }

void GamePlayController::Awake() {
  instance = handle<GamePlayController>();
  world().setService<LevelRewards>(std::make_shared<LevelPayouts>(instance));
}

void GamePlayController::Start() {
  engine::World& w = world();
  engine::PrefStore& prefs = platform::prefs(*this);
  // 1.1, 1.2
  w.setAudioPaused(false);
  instance = handle<GamePlayController>();
  // 1.3 advertising
  if (Ostrel::AdManager* facade = ads()) {
    if (model::of(*this).tutorial().over() && facade->ShowAdsForTimeCheck()) facade->ShowBanner02();
    facade->HideBanner();
    facade->HideAdmobBannerRectangle();
  }
  // 1.4 the screen never sleeps during a level
  if (engine::Renderer* r = w.service<engine::Renderer>()) r->setScreenSleepAllowed(false);
  // 1.5 the level
  const int levelIndex = playedLevel();
  // The index comes from saved data, so it is checked against the list, and an empty slot counts
  // as missing. The scene then still starts, with an error logged.
  if (levelIndex >= 0 && levelIndex < static_cast<int>(levels.size()) && levels[static_cast<size_t>(levelIndex)]) {
    levels[static_cast<size_t>(levelIndex)]->setActive(true);
  } else {
    engine::log::error("level index " + std::to_string(levelIndex) + " has no level in scene '" +
                       w.activeSceneName() + "'");
  }
  setLabel(levelNumber, "Level : " + std::to_string(levelIndex + 1));
  // 1.6 the car, at the spawn point
  const model::DriveSetup drive = model::of(*this).drive();
  const int v = drive.car();
  // Searched after the level was switched on, because the spawn point belongs to the level.
  engine::SceneObject* spawn = w.find(names::kSpawnPoint);
  if (v < 0 || v >= static_cast<int>(vehicals.size())) {
    engine::log::error("vehicle " + std::to_string(v) + " has no car template in this scene");
  } else if (spawn == nullptr) {
    engine::log::error("no SpawnPoint in level " + std::to_string(levelIndex + 1));
  } else {
    engine::SceneObject& spawned = w.instantiate(vehicals[static_cast<size_t>(v)], spawn->transform().position(),
                                                 spawn->transform().rotation());
    car = spawned.handle();
    // 1.7 the saved stats
    if (auto* vc = spawned.getComponent<platform::VehicleController>()) {
      // Without saved values the car keeps the stats of its template.
      if (const auto values = drive.values(v)) {
        vc->maxSpeed = values->maxSpeed;
        vc->steerAngle = values->steerAngle;
        vc->maxEngineTorque = values->maxEngineTorque;
      }
      // 1.8
      vc->setKinematic(false);
      // The stats are in place before the car and its controller are switched on. Driving still
      // waits for canControl, which WAitCanControl sets.
      spawned.setActive(true);
      setShown(drivekitCamera, true);
      vc->setEnabled(true);
    }
  }
  // 1.9 first-run keys of a level scene
  profile::writeFirstRunLevelScene(prefs);
  // 1.10 the strip position of the played family's selected level
  levelSelectionContainerPos(playedLevel());
  // 1.11 a sky, never the last of the list
  if (!skyboxes.empty()) {
    // The upper bound is not drawn: 4 skies give a pick of 0, 1 or 2.
    const int pick = w.random().range(0, static_cast<int>(skyboxes.size()) - 1);
    if (auto* settings = w.service<engine::RenderSettings>()) settings->skybox = skyboxes[static_cast<size_t>(pick)];
  }
  // 1.12, 1.13
  istimerRuning = true;
  startRoutine(WAitCanControl());
  focusWatch_.start(w);
}

// Counts real seconds, so a pause does not lengthen the wait. The car is looked up after it, and
// without one the routine ends with no hint shown.
engine::Routine GamePlayController::WAitCanControl() {
  co_await engine::WaitRealSeconds{6};
  engine::SceneObject* player = platform::playerCar(world(), playercars);
  if (player == nullptr) co_return;
  auto* vc = player->getComponent<platform::VehicleController>();
  if (vc == nullptr) co_return;
  vc->canControl = true;
  // The first level of the tutorial: the driving hint, once the car answers the controls.
  if (model::of(*this).tutorial().advance(model::TutorialStep::ChooseLevel)) {
    setShown(driveHint, true);
    invoke("HideDriveHint", kDriveHintSeconds, [this] { HideDriveHint(); });
  }
}

void GamePlayController::HideDriveHint() { setShown(driveHint, false); }

void GamePlayController::Update() {
  // lost comes first so that the focus watch is asked on each update, even while pausing is not
  // allowed.
  if (focusWatch_.lost(world()) && pausable()) Paus();
  // Game time: a time scale of 0 stops the clock without touching istimerRuning.
  if (istimerRuning) timer += world().time().deltaTime;
  if (isScoreRound) {
    // A score of 30 shows 10, 20 and 30; the step to 40 passes it and ends the roll with 30 still
    // on the label.
    scoreCounter += 10;
    if (scoreCounter > score) {
      isScoreRound = false;
    } else {
      setLabel(scoreText, std::to_string(scoreCounter));
    }
  }
  if (isCoinsRound) {
    // CompletePanelDelay has already paid the coins in, so this is the final total. With 1000
    // before, a payout of 500 and a step of 100, the total label runs 1100 to 1500 while the
    // payout label runs 100 to 500.
    const int earn = model::of(*this).wallet().coins();
    coinsCounter += addder;
    if (coinsCounter > coins) {
      isCoinsRound = false;
      // The roll-up ends on the true total, not on the last whole step.
      if (coinsRollBase_) setLabel(totalCoinsShow, std::to_string(earn));
    } else {
      playOnce(scoreCountSound);
      setLabel(coinsText, std::to_string(coinsCounter));
      // The total rolls up from what the player had before this payout.
      setLabel(totalCoinsShow,
               std::to_string(profile::saturatingAdd(coinsRollBase_.value_or(earn), coinsCounter)));
    }
  }
  platform::playerCar(world(), playercars);
}

void GamePlayController::playOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

// The finish may be reported more than once; the flag lets the first report through. Clearing it
// also makes pausable false, so the ending cannot be paused.
void GamePlayController::Complete() {
  if (!islevelComplete) return;
  islevelComplete = false;
  if (engine::SceneObject* music = bg.get())
    if (auto* source = music->getComponent<engine::AudioSource>()) source->Stop();
  playOnce(completesound);
  // The clock must stand still from here: ShowClaimPanel reads it 2 s later for the time and
  // stars, which have to match the recorded run.
  istimerRuning = false;
  recordRun();
  invoke("ShowClaimPanel", 2.0f, [this] { ShowClaimPanel(); });
}

void GamePlayController::recordRun() {
  model::RunResult run;
  run.seconds = timer;
  run.stars = starRating(timer);
  if (const playercontroller* handler = playercontroller::instance.get()) run.splits = handler->checkpointTimes;
  GhostReplay* replay = world().findComponent<GhostReplay>();
  if (replay != nullptr) run.ghost = replay->endRun();
  // The lambda hands the ghost over for keeping when record asks for it. It holds a plain pointer
  // to the replay, so it must not be stored beyond this call.
  model::of(*this).progress().record(playedFamily(), playedLevel(), run, [replay](const model::RunResult& r) {
    return replay != nullptr && replay->keep(r);
  });
}

// pausable and ReviveReward look this invoke up by its name, so the string must stay the same in
// all three places. FailDelay itself gives way if isWin is set by then.
void GamePlayController::Fail() { invoke("FailDelay", 3.0f, [this] { FailDelay(); }); }

void GamePlayController::Claim2() {
  // A one-bit left shift of the 32-bit value, wrapping as the original arithmetic does.
  coins = static_cast<int>(static_cast<unsigned>(coins) << 1u);
  // Doubling comes first because the steps scheduled here pay out whatever coins holds 1 s later.
  // If "Claim" was pressed less than that before, the doubled amount is still the one paid. The
  // counter step stays as it was, so the roll-up takes about twice as many frames.
  HideCliamPanel();
}

void GamePlayController::levelSelectionContainerPos(int number) {
  const auto position = levelStripPosition(number);
  if (!position) return;
  // Each family has its own saved strip position, so playing one does not move the other's strip.
  platform::prefs(*this).setFloat(inRacingScene() ? keys::kContainerPos : keys::kContainerPos1, *position);
}

}  // namespace game
