#pragma once
// The upgrade panel's buy buttons: each press on "speed", "nitro", "accelarator" or "steering"
// buys the next of the four steps of that stat for the browsed car (MainMenuController::count),
// from the fixed tables of upgrade_tables.h, or, after the fourth, marks the stat "UPGRADED".
// A balance below the stored price shows the low-balance panel and changes nothing; this holds
// for the "UPGRADED" press too, although that press pays nothing. All state is in the profile.
// Registered as `instance` when created, so the main scene's start finds its bars.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class Upgrader : public engine::Component {
 public:
  // The upgrade panel's property bars, by vehicle.
  std::vector<engine::Handle<engine::Image>> speedFillBar;
  std::vector<engine::Handle<engine::Image>> nitroFillBar;
  std::vector<engine::Handle<engine::Image>> accelFillBar;
  std::vector<engine::Handle<engine::Image>> strFillBar;
  static engine::Handle<Upgrader> instance;

  // The button's object name selects the stat; any other name does nothing.
  void ButtonClick(engine::Button& btn);
  // The tutorial's next hint after the first speed or steering step of vehicle 0.
  void StateController();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void press(int stat);
  void step(int stat, int v, int n);
};

}  // namespace game
