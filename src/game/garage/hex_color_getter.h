#pragma once
// On a garage car body: gives the browsed car a saved paint from the body's authored colour the
// first time it is shown, then paints the body from the saved paint.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/garage/hex_color_text.h"

namespace game {

class hexColorGetter : public engine::Component {
 public:
  bool displayAlpha = false;  // save alpha too
  static constexpr std::string_view hexRegex = kHexRegex;

  std::string ColorToHex(Color32 color) const;
  static bool HexToColor(std::string_view hex, Color32& color);

 protected:
  void Start() override;
};

}  // namespace game
