/*
 * Finds overlay buttons by point or by name and derives the layout unit from the screen size.
 */
#include "engine/ui_draw/overlay_hits.h"

#include <algorithm>

namespace engine {

std::string OverlayHits::at(Vec2 p) const {
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
    if (it->rect.contains(p)) return it->name;
  return {};
}

const Rect* OverlayHits::find(std::string_view name) const {
  for (const OverlayButton& b : buttons)
    if (b.name == name) return &b.rect;
  return nullptr;
}

// A 1080 x 1920 screen gives 3; a shorter side below 180 gives 0.5.
float overlayUnit(Vec2 screen) { return std::max(0.5f, std::min(screen.x, screen.y) / 360.0f); }

}  // namespace engine
