/*
 * Keeps the overlays sorted for painting and carries each pointer from press to release. A Down is
 * tested front to back against freshly computed frames and leaves a record in presses_; that
 * pointer's later events go to the recorded overlay, wherever the finger is, until Up or Cancel
 * erases it. Records refer to overlays by index, so add drops them all.
 */
#include "platform/overlays/overlay_stack.h"

#include <algorithm>
#include <cmath>

namespace platform {

void OverlayStack::add(std::string name, int order, std::shared_ptr<ServiceOverlay> overlay) {
  // Finds the place after equal orders: adding 200 to 100, 200, 300 inserts at index 2.
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                                   [](int o, const Entry& e) { return o < e.order; });
  entries_.insert(at, Entry{std::move(name), order, std::move(overlay)});
  presses_.clear();  // their entry indices moved
}

// The drawing is thrown away: only where its buttons are matters here.
OverlayFrame OverlayStack::frameOf(std::size_t entry, engine::Vec2 screen) const {
  std::vector<engine::PaintCommand> scratch;
  return entries_[entry].overlay->paint(scratch, screen);
}

bool OverlayStack::down(int pointerId, engine::Vec2 px, engine::Vec2 screen) {
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const OverlayFrame frame = frameOf(i, screen);
    std::string button = frame.hits.at(px);
    // A modal overlay stops the search even with no button hit; the empty name recorded then
    // swallows the touch.
    if (button.empty() && !frame.modal) continue;
    presses_[pointerId] = Press{i, std::move(button), px, px, false};
    return true;
  }
  return false;
}

bool OverlayStack::pointer(int pointerId, engine::Vec2 px, engine::PointerPhase phase, engine::Vec2 screen) {
  using engine::PointerPhase;
  if (phase == PointerPhase::Down) return down(pointerId, px, screen);
  const auto it = presses_.find(pointerId);
  if (it == presses_.end()) return false;
  Press& p = it->second;
  ServiceOverlay& overlay = *entries_[p.entry].overlay;
  switch (phase) {
    case PointerPhase::Move:
      if (!p.dragging && std::hypot(px.x - p.down.x, px.y - p.down.y) > kDragThreshold) {
        p.dragging = true;
        // Forgetting the button means that coming back to it before release still presses nothing.
        p.button.clear();
      }
      // last also follows moves below the threshold, so a drag starts without a jump: after two 6
      // px moves in one direction, the second passes 10 and scrolls by 6, not 12.
      if (p.dragging) overlay.drag(px - p.last, screen);
      p.last = px;
      return true;
    case PointerPhase::Up: {
      // Taken out and erased before press runs, as the handler may change the stack.
      const Press done = std::move(p);
      presses_.erase(it);
      // The frame is computed again, so a button that has gone or moved since the press is not
      // triggered.
      if (!done.button.empty() && frameOf(done.entry, screen).hits.at(px) == done.button) overlay.press(done.button);
      return true;
    }
    case PointerPhase::Cancel:
    case PointerPhase::Down:
      presses_.erase(it);
      return true;
  }
  return true;
}

void OverlayStack::update(engine::World& world) {
  for (const Entry& e : entries_) e.overlay->update(world);
}

std::optional<engine::Rect> OverlayStack::buttonRect(std::string_view overlay, std::string_view button,
                                                     engine::Vec2 screen) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name != overlay) continue;
    const OverlayFrame frame = frameOf(i, screen);
    if (const engine::Rect* r = frame.hits.find(button)) return *r;
  }
  return std::nullopt;
}

}  // namespace platform
