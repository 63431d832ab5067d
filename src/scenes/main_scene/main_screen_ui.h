#pragma once
// The main screen's UI: "MainBg" with the coin, star and score counters, "Play", "FreeCoins",
// "Exit", "MoreGames" and the four promotion buttons, the achievements, leaderboard, sign-in and
// settings buttons; and its panels: the settings ("_settingPanel": the sliders "_musicSlider"
// and "_SoundSlider", the quality arrows "QualityDown" and "QualityUp" around the labels
// "lowHigh0".."lowHigh2", "GhostToggle" for the ghost of the best run, "RateUs" for the store's rating sheet, "Options" for the Options screen, "SettingExit"), the exit dialog ("_exitPanel", "Yes", "No") and the
// free-coins panel ("freeCoinsPanel", closed by "Back"): its balance "TotalCoinsText", four offer
// cards "FreeCash1".."FreeCash4" (views so far "AdsText1".., buttons "WatchAdFor2000",
// "WatchAdFor5000", "WatchAdFor15000", "WatchAdFor50000") and the payout popup "FreeCashPopup"
// ("FreeCashText", closed by "CloseFreeCashPopup"), laid out for the offers' components.
#include <array>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace scenes {

struct FreeCoinsOfferUi {
  engine::Handle<engine::SceneObject> offer;
  engine::Handle<engine::Text> AdsText;
  engine::Handle<engine::Button> watch;
};

struct MainScreenUi {
  engine::Handle<engine::SceneObject> MainBg;
  engine::Handle<engine::SceneObject> _settingPanel, _exitPanel, freeCoinsPanel;
  std::array<FreeCoinsOfferUi, 4> freeCoinsOffers;
  engine::Handle<engine::SceneObject> FreeCashPopup;
  engine::Handle<engine::Text> FreeCashText, TotalCoinsText;
  engine::Handle<engine::Button> closeFreeCashPopup;
  engine::Handle<engine::Slider> _musicSlider, _SoundSlider;
  engine::Handle<engine::Text> coinsText, scoreText, StarText;
  std::array<engine::Handle<engine::SceneObject>, 3> lowHigh;
  // Buttons the controller dispatches by name (ButtonClick).
  std::vector<engine::Handle<engine::Button>> dispatched;
  engine::Handle<engine::Button> qualityUp, qualityDown, achievements, leaderboard, signIn, rateUs, options;
};

// screen: the menu canvas (MainBg goes under it); panels: the canvas drawn above it.
MainScreenUi buildMainScreenUi(engine::SceneObject& screen, engine::SceneObject& panels);

}  // namespace scenes
