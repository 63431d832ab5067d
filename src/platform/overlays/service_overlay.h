#pragma once
// One platform service drawn over the game: it maps the service's state to a stock drawing and
// taps on that drawing's buttons to the service's operations. Drawings are recomputed from the
// state whenever they are needed (to paint, or to answer a tap), so a tap always meets what the
// service shows now, headless too.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/paint_command.h"
#include "engine/ui_draw/overlay_hits.h"

namespace engine {
class World;
}

namespace platform {

struct OverlayFrame {
  engine::OverlayHits hits;  // the buttons on screen now
  bool modal = false;        // covers the game: every touch is the overlay's while shown
};

class ServiceOverlay {
 public:
  virtual ~ServiceOverlay() = default;

  // Draws the current state (nothing when the service shows nothing) and says where its buttons are.
  virtual OverlayFrame paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const = 0;
  // A tap went down and came up on the named button.
  virtual void press(const std::string& button) = 0;
  // A finger that went down on the overlay moved by this many screen pixels (lists scroll).
  virtual void drag(engine::Vec2 /*deltaPx*/, engine::Vec2 /*screen*/) {}
  // Once a frame, before input reaches the UI.
  virtual void update(engine::World& /*world*/) {}
};

}  // namespace platform
