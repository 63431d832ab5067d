/*
 * Runs the level selection from its opening to the next scene load. Start takes the scene name
 * first, because stuntFamily depends on it, then fills in the totals, strip position, locks and
 * best results from the saved profile. A level click saves the choice under the family's key,
 * shows the loading object and schedules the load. Update grows the loading bar, and a delayed
 * call moves the tutorial on.
 */
#include "game/navigation/levelselection.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/model/game_model.h"
#include "game/navigation/fill_bar.h"
#include "game/navigation/navigation_ads.h"
#include "game/navigation/finish_time_text.h"
#include "game/navigation/race_time_text.h"
#include "game/navigation/scene_names.h"
#include "game/profile/best_results.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;

// Static, so the value outlives the component and carries over from one scene to the next.
int levelselection::selectedLevel = 0;

namespace {

constexpr float kLoadingFillPerSecond = 0.2f;
constexpr float kTutorialDelay = 0.7f;
constexpr float kLevelLoadDelay = 3.0f;
constexpr model::TutorialStep kHintStep = model::TutorialStep::ChooseMode;
constexpr int kLastLevel = keys::kLevelCount - 1;
constexpr int kLoadingPictures = 3;

template <class T>
T* entry(const std::vector<engine::Handle<T>>& list, int index) {
  // An index past the end gives null, so callers skip what a short list lacks; callers pass 0 or
  // more.
  return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

engine::Handle<engine::SceneObject> objectOf(const engine::Handle<engine::Image>& image) {
  // An empty image handle gives an empty object handle, which setShown skips.
  if (engine::Image* i = image.get()) return i->gameObject().handle();
  return {};
}

}  // namespace

bool levelselection::stuntFamily() const { return LevelActive == nav::kStuntSelection; }

void levelselection::Start() {
  engine::World& w = world();
  engine::PrefStore& prefs = platform::prefs(*this);
  // 1, 2
  LevelActive = w.activeSceneName();
  nav::showSelectionAds(w);
  // 3, 4: the level progress and both strip positions of a new profile
  keys::writeFirstRunLevelSelection(prefs);
  // 5: once all levels were unlocked they stay so, whatever a level scene wrote since
  if (prefs.getInt(keys::kUnloackLevelButton) != 0) {
    if (engine::Button* b = UnloackLevelButton.get()) b->gameObject().setActive(false);
    // Both families' keys go back to 14, the last level's index, before showLocks reads one of
    // them below.
    prefs.setInt(keys::kUnlock1, kLastLevel);
    prefs.setInt(keys::kUnlock, kLastLevel);
  } else if (engine::Button* b = UnloackLevelButton.get()) {
    b->gameObject().setActive(true);
  }
  // 6
  const std::array<int, 3> totals{model::of(*this).wallet().coins(), prefs.getInt(keys::kScore),
                                   prefs.getInt(keys::kTotalStars)};
  for (size_t i = 0; i < totals.size(); ++i) nav::setText(upperlayerText[i], std::to_string(totals[i]));
  // 7: scene data with fewer pictures draws from those it has
  const int pictures = std::min(kLoadingPictures, static_cast<int>(loadingSprite.size()));
  if (pictures < kLoadingPictures)
    engine::log::error("levelselection: " + std::to_string(loadingSprite.size()) + " loading pictures, needs " +
                       std::to_string(kLoadingPictures));
  const int k = w.random().range(0, pictures);
  // The pictures > 0 test keeps k from indexing an empty list.
  if (engine::SceneObject* l = loading.get(); l != nullptr && pictures > 0)
    if (auto* image = l->getComponent<engine::Image>()) image->setSprite(loadingSprite[static_cast<size_t>(k)]);
  // 8: the family
  const keys::LevelFamily played = stuntFamily() ? keys::LevelFamily::Stunt : keys::LevelFamily::Racing;
  const keys::LevelFamilyKeys& family = keys::levelFamilyKeys(played);
  prefs.setInt(family.selectedLevel, selectedLevel);
  // Only the x position is saved; y is set to 0.
  if (engine::RectTransform* strip = container.get()) strip->setAnchoredPosition({prefs.getFloat(family.containerPos), 0});
  constexpr size_t kButtons = keys::kLevelCount;
  // Short lists are only logged: showLocks still runs and passes over the missing entries.
  if (levels.size() < kButtons || locked.size() < kButtons)
    engine::log::error("levelselection: " + std::to_string(levels.size()) + " level buttons and " +
                       std::to_string(locked.size()) + " lock overlays, needs 15 of each");
  showLocks(prefs.getInt(family.unlock));
  showBestResults(played);
  // 9
  invoke("Tutstats", kTutorialDelay, [this] { Tutstats(); });
}

void levelselection::Update() { nav::growFill(loadingfill, kLoadingFillPerSecond, world().time().deltaTime); }

void levelselection::showLocks(int unlocked) {
  for (int i = 0; i < keys::kLevelCount; ++i) {
    // The bound is inclusive: 2 opens levels 0, 1 and 2, 14 or more opens all 15, and a negative
    // value opens none.
    const bool open = i <= unlocked;
    if (engine::SceneObject* lock = entry(locked, i)) lock->setActive(!open);
    if (engine::SceneObject* level = entry(levels, i))
      if (auto* button = level->getComponent<engine::Button>()) button->setInteractable(open);
  }
}

void levelselection::showBestResults(keys::LevelFamily family) {
  const engine::PrefStore& prefs = platform::prefs(*this);
  for (int i = 0; i < static_cast<int>(cardResults.size()); ++i) {
    const CardResult& card = cardResults[static_cast<size_t>(i)];
    const auto best = keys::bestResult(prefs, family, i);
    nav::setShown(card.panel, best.has_value());
    // An unfinished level's time and stars are left as they were, since the panel around them is
    // hidden.
    if (!best) continue;
    nav::setText(card.time, raceTimeText(best->seconds));
    // With 2 stars earned, pictures 0 and 1 get the earned sprite and picture 2 the missing one.
    for (int s = 0; s < static_cast<int>(card.stars.size()); ++s)
      if (engine::Image* star = card.stars[static_cast<size_t>(s)].get())
        star->setSprite(s < best->stars ? earnedStar : missingStar);
  }
}

void levelselection::Tutstats() {
  // advance succeeds only while the tutorial stands at ChooseMode, so the hint is turned on just
  // by the visit that makes the move.
  if (!model::of(*this).tutorial().advance(kHintStep)) return;
  nav::setShown(objectOf(Tutstates), true);
}

void levelselection::levelClick(int number) {
  engine::PrefStore& prefs = platform::prefs(*this);
  // Tutstats has left the tutorial one step past kHintStep, so that is the step at which the hint
  // may be showing. The step itself does not move here.
  if (model::of(*this).tutorial().at(model::nextStep(kHintStep))) nav::setShown(objectOf(Tutstates), false);
  nav::setShown(loading, true);
  if (stuntFamily()) {
    // Saved before the load is scheduled, so the choice is already in the profile when the scene
    // changes.
    prefs.setInt(keys::kSelectedLevel1, number);
    invoke("ImpossobleScene", kLevelLoadDelay, [this] { ImpossobleScene(); });
  } else {
    prefs.setInt(keys::kSelectedLevel, number);
    invoke("SceneLaod", kLevelLoadDelay, [this] { SceneLaod(); });
  }
}

void levelselection::ImpossobleScene() { world().loadScene(nav::kStuntLevels); }
void levelselection::SceneLaod() { world().loadScene(nav::kRacingLevels); }

void levelselection::UnlockLevels() {
  engine::PrefStore& prefs = platform::prefs(*this);
  // This flag makes later starts hide the button and write both unlock keys again.
  prefs.setInt(keys::kUnloackLevelButton, 1);
  prefs.setInt(keys::kUnlock1, kLastLevel);
  prefs.setInt(keys::kUnlock, kLastLevel);
  // Both keys now hold 14, so the two calls open the same levels on this screen, whichever family
  // it shows.
  showLocks(prefs.getInt(keys::kUnlock));
  showLocks(prefs.getInt(keys::kUnlock1));
}

void levelselection::backBtn() { world().loadScene(nav::kMainScene); }

}  // namespace game
