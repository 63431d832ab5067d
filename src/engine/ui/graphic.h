#pragma once
// Something a UI object draws: a colour, and whether it takes touches. A raycast target blocks
// touches from reaching whatever lies below it, even where it is fully transparent, so a modal
// panel's background stops the buttons behind it.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/color.h"
#include "engine/ui/paint_command.h"
#include "engine/ui/rect.h"

namespace engine {

// What the painter knows when a graphic draws itself.
struct PaintContext {
  Rect screenRect;          // the object's rectangle in screen pixels
  float pixelsPerUnit = 1;  // screen pixels per local canvas unit (canvas scale x object scales)
  Color tint = Color::white();
  float alpha = 1;          // group and animation alpha
  std::string_view source;  // the painting object's name
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  // Appends this graphic's paint commands (none when nothing would show).
  virtual void paint(const PaintContext& context, std::vector<PaintCommand>& out) const = 0;

 protected:
  // The colour as drawn: own colour x tint, alpha x context alpha.
  Color finalColor(const PaintContext& context) const;
  PaintCommand command(PaintKind kind, const PaintContext& context) const;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
