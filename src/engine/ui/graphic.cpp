/*
 * Fills in what paint commands have in common; the context alpha multiplies on top of the colour's
 * and the tint's own alpha.
 */
#include "engine/ui/graphic.h"

namespace engine {

Color Graphic::finalColor(const PaintContext& context) const {
  Color c = color_ * context.tint;
  c.a *= context.alpha;
  return c;
}

PaintCommand Graphic::command(PaintKind kind, const PaintContext& context) const {
  PaintCommand cmd;
  cmd.kind = kind;
  cmd.source = context.source;
  cmd.rect = context.screenRect;
  cmd.color = finalColor(context);
  return cmd;
}

}  // namespace engine
