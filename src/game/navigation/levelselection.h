#pragma once
// The level selection of both families ("LevelSelction" racing, "LevelSelctionImpossibe" stunts;
// the active scene's name tells them apart, any scene but the stunt one counts as racing): 15
// level buttons, locked beyond the family's highest unlocked level, on a strip that opens at the
// position the level scene saved. A level button saves the family's selected level and loads
// the level scene 3 seconds of game time later; the unlock-all button opens every level of both
// families for good. Shows the saved totals and moves the tutorial from step 5 to 6.
//
// A finished level's card shows its best result (best_results.h): its stars and its best time
// in the complete panel's format; an unfinished level's card shows neither.
//
// selectedLevel is how a level scene's "Next" hands its advance over: every start of a level
// selection copies it into the family's selected-level key, whichever family wrote it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"
#include "game/profile/profile_keys.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class levelselection : public engine::Component {
 public:
  std::vector<engine::SpriteRef> loadingSprite;                 // the loading picture: one of the first 3
  std::vector<engine::Handle<engine::SceneObject>> levels;      // the 15 level buttons, by level index
  std::vector<engine::Handle<engine::SceneObject>> locked;      // their lock overlays
  std::array<engine::Handle<engine::Text>, 3> upperlayerText;   // coins, score, stars
  engine::Handle<engine::SceneObject> loading;                  // with an image: shown after a level is chosen
  static int selectedLevel;                                     // 0 at program start
  engine::Handle<engine::Image> loadingfill;                    // the loading bar, full in 5 s of game time
  engine::Handle<engine::RectTransform> container;              // the strip; its x position scrolls it
  std::string LevelActive;                                      // the active scene's name, taken at start
  engine::Handle<engine::Image> Tutstates;                      // the tutorial hint of this screen
  engine::Handle<engine::Button> UnloackLevelButton;            // unlock all

  // The best result on each card, by level index: a text for the time and three star pictures
  // (earned ones shown in full, the rest as empty slots). Missing entries are skipped.
  struct CardResult {
    engine::Handle<engine::SceneObject> panel;  // shown for a finished level only
    engine::Handle<engine::Text> time;
    std::array<engine::Handle<engine::Image>, 3> stars;
  };
  std::vector<CardResult> cardResults;
  engine::SpriteRef earnedStar, missingStar;

  // A level button, with its level index.
  void levelClick(int number);
  void UnlockLevels();
  void backBtn();

  // Deferred calls, by name.
  void Tutstats();         // tutorial step 5 -> 6 with the hint, 0.7 s after the start
  void ImpossobleScene();  // loads the stunt family's level scene
  void SceneLaod();        // loads the racing family's level scene

 protected:
  void Start() override;
  void Update() override;

 private:
  bool stuntFamily() const;
  // Levels 0..unlocked open, the rest locked: always the 15 entries, whatever the lists hold.
  void showLocks(int unlocked);
  void showBestResults(profile::LevelFamily family);
};

}  // namespace game
