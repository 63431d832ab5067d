/*
 * Turns a label into one text paint command, or none when it has no string, size or visible
 * colour.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::paint(const PaintContext& context, std::vector<PaintCommand>& out) const {
  if (text_.empty() || fontSize_ <= 0) return;
  PaintCommand cmd = command(PaintKind::Text, context);
  if (cmd.color.a <= 0) return;
  cmd.text = text_;
  cmd.fontSize = fontSize_ * context.pixelsPerUnit;
  cmd.alignment = alignment_;
  cmd.bold = bold_;
  cmd.effect = effect_;
  cmd.effectColor = effectColor_;
  // Fades the outline or shadow together with the label.
  cmd.effectColor.a *= context.alpha;
  out.push_back(std::move(cmd));
}

}  // namespace engine
