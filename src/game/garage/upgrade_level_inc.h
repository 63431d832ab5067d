#pragma once
// The level bars of the upgrade panel: for each stat and car a row of pictures, element k showing
// level k (0..4). The display level is kept in the profile apart from the step counters; the
// garage's model moves it on with each press whose balance covers the stat's price, and these
// bars show it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/model/events.h"

namespace engine {
class Image;
}

namespace game {

class UpgradeLevelInc : public engine::Component {
 public:
  using Bars = std::vector<engine::Handle<engine::Image>>;
  Bars speedLevel0, speedLevel1, speedLevel2, speedLevel3, speedLevel4, speedLevel5, speedLevel6, speedLevel7, speedLevel8, speedLevel9;
  Bars nitroLevel0, nitroLevel1, nitroLevel2, nitroLevel3, nitroLevel4, nitroLevel5, nitroLevel6, nitroLevel7, nitroLevel8, nitroLevel9;
  Bars accelLevel0, accelLevel1, accelLevel2, accelLevel3, accelLevel4, accelLevel5, accelLevel6, accelLevel7, accelLevel8, accelLevel9;
  Bars strLevel0, strLevel1, strLevel2, strLevel3, strLevel4, strLevel5, strLevel6, strLevel7, strLevel8, strLevel9;

  // The row of stat (profile::kStats order) for vehicle v; null outside 0..3 and 0..9.
  Bars* levelBars(int stat, int v);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void showPressed(int stat, int v);

  model::Subscription events_;
};

}  // namespace game
