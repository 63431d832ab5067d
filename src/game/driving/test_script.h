#pragma once
// Ad test buttons for a debug panel: each operation is one call on the ad facade.
#include "engine/core/component.h"

namespace game {

class TestScript : public engine::Component {
 public:
  void ShowFBBanner();  // the rectangle banner
  void HideFBBanner();
  void ShowBanner();    // the second simple banner
  void HideBanner();
  void Showint();       // interstitial sequence 0
};

}  // namespace game
