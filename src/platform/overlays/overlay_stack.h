#pragma once
// The service overlays in paint order, and who gets a pointer: a press goes to the topmost
// overlay that has a button under it or covers the game (modal); it then belongs to that overlay
// until it ends. A tap presses a button when it goes down and comes up on the same one; a finger
// that moves further than kDragThreshold drags instead (and presses nothing).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "platform/overlays/service_overlay.h"

namespace platform {

class OverlayStack {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  struct Entry {
    std::string name;
    int order = 0;
    std::shared_ptr<ServiceOverlay> overlay;
  };

  // Kept by ascending order (ties in the order added).
  void add(std::string name, int order, std::shared_ptr<ServiceOverlay> overlay);
  const std::vector<Entry>& entries() const { return entries_; }

  // One pointer event in UI screen units; true when the overlays take (or hold) the pointer.
  bool pointer(int pointerId, engine::Vec2 px, engine::PointerPhase phase, engine::Vec2 screen);
  void update(engine::World& world);

  // Where an overlay's button is now, or nothing when that overlay does not show it.
  std::optional<engine::Rect> buttonRect(std::string_view overlay, std::string_view button, engine::Vec2 screen) const;

 private:
  struct Press {
    std::size_t entry = 0;
    std::string button;  // empty: a touch the overlay only swallows
    engine::Vec2 down;
    engine::Vec2 last;
    bool dragging = false;
  };

  bool down(int pointerId, engine::Vec2 px, engine::Vec2 screen);
  OverlayFrame frameOf(std::size_t entry, engine::Vec2 screen) const;

  std::vector<Entry> entries_;
  std::map<int, Press> presses_;
};

}  // namespace platform
