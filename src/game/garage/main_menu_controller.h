#pragma once
// The main scene ("Main"): the main screen with its counters, settings, exit dialog and store
// links, the first-run tutorial hints, and the garage, where the player browses the cars on a
// turntable stand, buys locked ones (coins, and stars for the star cars) and confirms the chosen
// car, which loads the mode selection. The rules and the saved state are the game model's
// (game/model): this shows them and answers its events. Registered as `instance` while its scene lives;
// the garage's other components read `count` (the browsed car) and the UI references through it.
//
// Only the next button on an owned car changes the chosen car ("vehical"); browsing never does,
// and leaving the garage puts the chosen car back on the stand. A purchase takes two steps:
// BuyVehical shows the confirmation, UnlockYes completes it.
//
// Every reference is scene data and may be missing: a missing one is skipped. The upgrade
// screen and the paint pickers (the "Upgrade", "UpgradeExit" and "ExitUpgradePanel" buttons)
// live in main_menu_upgrade.cpp.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/ui/sprite.h"
#include "game/model/events.h"
#include "game/model/game_model.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace platform {
class ColorPicker;
}

namespace game {

class MainMenuController : public engine::Component {
 public:
  // --- the catalogue, indexed by vehicle; its length is vehicalList's ---
  std::vector<engine::Template> vehicalList;                  // the car shown on the stand
  std::vector<engine::Handle<engine::SceneObject>> properties;  // each car's property panel
  std::vector<engine::Handle<engine::SceneObject>> CarsNames;   // each car's name label
  std::vector<engine::Handle<engine::Image>> highlighter;       // selection frame on each thumbnail
  std::vector<std::string> price;     // coin price as decimal text
  std::vector<std::string> CarStars;  // the star cars' badge texts, in vehicle order

  engine::Handle<engine::SceneObject> MainBg;  // the main screen
  engine::Handle<engine::SceneObject> _settingPanel;
  engine::Handle<engine::SceneObject> _exitPanel;  // buttons "Yes" and "No"
  engine::Handle<engine::Slider> _musicSlider;     // 0..1
  engine::Handle<engine::Slider> _SoundSlider;     // 0..1
  engine::Handle<engine::SceneObject> CarBg;       // the garage screen
  std::vector<engine::Handle<engine::Image>> TutStates;  // tutorial hints 0..8
  std::vector<engine::Handle<platform::ColorPicker>> colorPickerList;  // each car's paint picker
  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> StarText;
  engine::Handle<engine::SceneObject> sound;  // the click sound's audio source
  engine::Handle<engine::SceneObject> freeCoinsPanel;
  static engine::Handle<MainMenuController> instance;
  std::array<engine::Handle<engine::SceneObject>, 3> lowHigh;  // quality labels low, medium, high
  engine::Handle<engine::SceneObject> instantiatedCar;  // the car copy on the stand
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::Text> CarStarText;
  engine::Handle<engine::SceneObject> CarStar;  // star-requirement badge
  engine::Handle<engine::Text> totalCoins;      // coin balance in the garage
  engine::Handle<engine::SceneObject> _lock;    // padlock over a locked car
  engine::Handle<engine::SceneObject> UnlockPanel;  // purchase confirmation
  engine::Handle<engine::SceneObject> lockPanel;    // refused purchase; holds the text "Insufficient"
  engine::Handle<engine::SceneObject> priceLabel;
  engine::Handle<engine::SceneObject> nextbtn;  // the next/buy button; its picture is swapped
  engine::SpriteRef nextSprite;                 // for an owned car
  engine::SpriteRef buySprite;                  // for a locked car
  engine::Handle<engine::Text> buyCaption;      // on the buy button: "BUY", or the stars the car needs
  engine::Handle<engine::SceneObject> CarParent;  // the stand the car copy rides on
  engine::Handle<engine::SceneObject> CarPoint;   // where a car copy is created
  float speed = 3;  // glide of the copy onto the stand, units per second
  float _carParentPosChanger = 0;  // stand offset along its local z, from the UI
  engine::Handle<engine::SceneObject> upgradeParent;       // container of the upgrade screen
  engine::Handle<engine::SceneObject> upgradeParentPanel;  // its background
  engine::Handle<engine::SceneObject> upgradeBtn;  // shown only for owned cars
  std::vector<engine::Handle<engine::SceneObject>> upgradePanel;  // each car's upgrade panel
  // Range texts and next-step prices of each stat, by vehicle, and the garage's property bars.
  std::vector<engine::Handle<engine::Text>> speedText, speedCoinsText, nitroText, nitroCoinsText;
  std::vector<engine::Handle<engine::Text>> accelText, accelCoinsText, steeringText, steeringCoinsText;
  std::vector<engine::Handle<engine::Image>> speedProperty, nitroProperty, accelProperty, strProperty;
  // The measured figures beside them (car_figure_texts.h), by vehicle: the performance card's
  // line, and the upgrade panel's speed and accel rows.
  std::vector<engine::Handle<engine::Text>> figuresText, speedFigureText, accelFigureText;
  engine::Handle<engine::SceneObject> upgradeHide;       // garage decoration hidden while upgrading
  engine::Handle<engine::SceneObject> property;          // container of the property panels
  engine::Handle<engine::SceneObject> upGradedPanel;     // a step was bought
  engine::Handle<engine::SceneObject> lowBalancePanel;   // a step was refused
  engine::Handle<engine::SceneObject> disableonUpgrade;  // garage controls
  engine::Handle<engine::Button> simpleExit;        // the garage's normal back button
  engine::Handle<engine::Button> ExitUpgradePanel;  // the upgrade screen's two close buttons
  engine::Handle<engine::Button> ExitUpgradeMain;
  int count = 0;  // the car being browsed
  engine::Handle<engine::SceneObject> loading;  // shown before the delayed scene load
  engine::Handle<engine::Text> totalCarSoretext;  // score in the garage
  engine::Handle<engine::Text> totalStarText;     // stars in the garage
  // Store pages by button name: "MoreGames" and the promotion buttons.
  std::map<std::string, std::string, std::less<>> storePages;

  // --- main screen, settings, tutorial ---
  // Most buttons of the scene, by the button's object name; other names do nothing.
  void ButtonClick(engine::Button& bt);
  void StateOK();
  void MusicSlider();
  void SoundSlider();
  void quality();   // one step higher, up to high
  void quality1();  // one step lower, down to low
  void Achievement();
  void LeaderBoard();
  void btnClickSound();
  void TutState();
  void UpgradeState();

  // --- garage ---
  void right(int Counter);  // shows car Counter on the stand
  void BuyVehical();        // chooses an owned car, or starts buying a locked one
  void UnlockYes();
  void UnlockNo();
  void LockOk();
  void Back();  // to the main screen, with the chosen car on the stand
  void CarContainer_Mover(float mover);
  void CointainerPos(float pos);
  void SceneDelay();
  void MainMenuCar_Setting();

  // --- counters and stats shown ---
  // Every stored range text, price and property bar.
  void UpgradCarPrefrenceSetting();
  // The six counters, and the browsed car's property bars.
  void TotalCoinsTextUpdate();
  void UpgradePanel_Text();  // the browsed car's speed range text
  void upgradeTutorial();    // hint 4 at tutorial step 11, once the upgrade screen is open
  // The tutorial's next hint, a moment after car 0's first speed or steering step.
  void StateController();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // ButtonClick's entries.
  void enterGarage();
  void showFreeCoins();
  void hideFreeCoins();
  void openSettings();
  void closeSettings();
  void askExit();
  void cancelExit();
  void quitGame();
  void openUpgrade();
  void closeUpgrade();       // "ExitUpgradePanel"
  void closeUpgradeMain();   // "UpgradeExit": may end the tutorial
  void closeUpgradeCommon();

  // Steps 1 to 3 of putting car v on the stand; with spin, step 4 (the turntable's target) too.
  void putOnStand(int v, bool spin);
  void hideCatalogueLabels();
  void showControlsFor(int v);
  // The buy button's caption; empty hides it (an owned car's button is the drive arrow).
  void showBuyCaption(const std::string& text);
  // The stand beside the upgrade card (the car glides there) or back in the middle.
  void moveStandAside(bool aside);
  bool owned(int v) const;
  void chooseCar(int v);  // stores the choice; the caller leaves the scene
  void buyLocked(int v);  // BuyVehical on a car not owned yet
  void applyQuality(int level);
  void keepChosenQuality();
  void setHint(int index, bool shown);
  void hideAllHints();
  void restoreStandOffset();
  void showCounters();
  void hideBannerIfDue();
  engine::AudioSource* clickSource() const;
  model::GameModel gameModel() const { return model::of(*this); }
  void onModelEvent(const model::Event& e);
  void onUpgrade(const model::UpgradePressed& p);
  void onTutorial(const model::TutorialAdvanced& t);
  void showStat(profile::Stat stat, int v);
  void showFigures(int v);
  engine::AudioSource* musicSource() const;

  engine::Vec3 carScale{1, 1, 1};
  bool isbool = false;  // a purchase is being confirmed
  bool iscameraMove = false;  // the upgrade screen is open
  model::Subscription events_;
};

}  // namespace game
