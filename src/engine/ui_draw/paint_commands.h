#pragma once
// Short makers for paint commands, for drawings that are not scene UI (overlays, the debug
// overlay). Rectangles are in UI screen units, origin bottom-left, y up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/paint_command.h"

namespace engine::paint {

struct TextLook {
  float size = 16;
  Color color = Color::white();
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool bold = false;
  TextEffect effect = TextEffect::None;
  Color effectColor{0, 0, 0, 0.5f};
};

void rect(std::vector<PaintCommand>& out, std::string_view source, const Rect& r, Color color, float cornerRadius = 0);
void sprite(std::vector<PaintCommand>& out, std::string_view source, const Rect& r, SpriteRef picture,
            Color tint = Color::white());
void text(std::vector<PaintCommand>& out, std::string_view source, const Rect& r, std::string text, const TextLook& look);
void pushClip(std::vector<PaintCommand>& out, std::string_view source, const Rect& r);
void popClip(std::vector<PaintCommand>& out, std::string_view source);

// Layout without font metrics: the width a line of text takes, from its character count (a
// little generous for the UI font), and the lines it wraps to in a given width.
float estimatedWidth(std::string_view text, float size);
int estimatedLines(std::string_view text, float size, float width);

}  // namespace engine::paint
