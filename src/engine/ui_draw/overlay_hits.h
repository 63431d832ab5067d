#pragma once
// What a stock overlay drawing hands back: its buttons' rectangles, by name, so whoever owns the
// overlay's state can answer taps on them (UI screen units, origin bottom-left, y up).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

struct OverlayButton {
  std::string name;
  Rect rect;
};

struct OverlayHits {
  std::vector<OverlayButton> buttons;

  // The topmost button under p (the last added), or "" when none.
  std::string at(Vec2 p) const;
  // Null when there is no button of that name.
  const Rect* find(std::string_view name) const;
};

// Overlays are laid out in density-independent units as on phones: one unit is the screen's
// shorter side / 360.
float overlayUnit(Vec2 screen);

}  // namespace engine
