#pragma once
// Keeps a screen's content clear of the ads it shows. The object fills its parent less the part
// each of its slots takes, while the game shows that slot's banner, where the ad settings place
// it: a banner takes a band across the screen at its edge, the medium rectangle in a corner a
// column on its side. The ads stay where the settings put them; the screen lays itself out in
// what is left, from the moment it asks for an ad (before it has loaded) until it hides it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace game {

class AdSafeArea : public engine::Component {
 public:
  // The ad manager's three banner slots: ShowBanner, ShowBanner02, ShowAdmobBannerRectangle.
  enum class Slot { Banner, Banner02, Rectangle };
  std::vector<Slot> slots;
  // Non-zero: what the area holds gets at least this much room (canvas units) to lay out in,
  // drawn scaled down to the free part when that is smaller; a panel's card or a screen's
  // design stays whole beside a large ad on a small screen.
  engine::Vec2 fitSize{};
  // Canvas units kept free at the top besides the ads (a bar shown with the panel).
  float reserveTop = 0;

  void OnEnable() override { fit(); }
  void Start() override { fit(); }
  void Update() override { fit(); }


 private:
  void fit();
};

}  // namespace game
