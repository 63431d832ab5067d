#pragma once
// The upgrade panel's buy buttons ("speed", "nitro", "accelarator", "steering" on each car's
// panel): a press asks the garage's model for the next step of that stat (game/model/garage.h:
// one price check, then the step, or "UPGRADED" after the fourth); the panel's fill bars show
// what the model saved. The main screen's texts, panels and hints answer the model's events.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/model/events.h"
#include "game/profile/profile_keys.h"

namespace engine {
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

  // A press on the buy button of stat on car v's panel.
  void Upgrade(profile::Stat stat, int v);

 protected:
  void Awake() override;
  void Start() override;  // the bars as saved

 private:
  void showFill(profile::Stat stat, int v);

  model::Subscription events_;
};

}  // namespace game
