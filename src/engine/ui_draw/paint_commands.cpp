/*
 * Builds paint commands and appends them to the caller's list, where their order is the order of
 * the calls. The two estimates at the end size text from its length alone, without a font.
 */
#include "engine/ui_draw/paint_commands.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/utf8_text.h"

namespace engine::paint {

namespace {

// The source is copied, so the caller's view need not outlive the call.
PaintCommand make(PaintKind kind, std::string_view source, const Rect& r, Color color) {
  PaintCommand c;
  c.kind = kind;
  c.source = std::string(source);
  c.rect = r;
  c.color = color;
  return c;
}

}  // namespace

void rect(std::vector<PaintCommand>& out, std::string_view source, const Rect& r, Color color, float cornerRadius) {
  PaintCommand c = make(PaintKind::Rect, source, r, color);
  c.cornerRadius = cornerRadius;
  out.push_back(std::move(c));
}

// Without a picture this becomes a plain rectangle in the tint colour.
void sprite(std::vector<PaintCommand>& out, std::string_view source, const Rect& r, SpriteRef picture, Color tint) {
  PaintCommand c = make(picture ? PaintKind::Image : PaintKind::Rect, source, r, tint);
  c.sprite = std::move(picture);
  out.push_back(std::move(c));
}

void text(std::vector<PaintCommand>& out, std::string_view source, const Rect& r, std::string text, const TextLook& look) {
  PaintCommand c = make(PaintKind::Text, source, r, look.color);
  c.text = std::move(text);
  c.fontSize = look.size;
  c.alignment = look.alignment;
  c.bold = look.bold;
  c.effect = look.effect;
  c.effectColor = look.effectColor;
  out.push_back(std::move(c));
}

void pushClip(std::vector<PaintCommand>& out, std::string_view source, const Rect& r) {
  out.push_back(make(PaintKind::PushClip, source, r, Color::white()));
}

void popClip(std::vector<PaintCommand>& out, std::string_view source) {
  out.push_back(make(PaintKind::PopClip, source, {}, Color::white()));
}

// Takes 0.58 of the font size per character: "Score" at size 20 comes to 58.
float estimatedWidth(std::string_view text, float size) {
  return static_cast<float>(utf8::length(text)) * size * 0.58f;
}

// Adds up the wrapped lines of each paragraph. Empty text counts as one line, and a trailing
// newline adds another.
int estimatedLines(std::string_view text, float size, float width) {
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const float w = estimatedWidth(text.substr(start, end - start), size);
    // A paragraph 150 wide in a width of 100 takes two lines. The lower limit of 1 on the width
    // prevents division by zero.
    lines += std::max(1, static_cast<int>(std::ceil(w / std::max(width, 1.0f))));
    start = end + 1;
  }
  return lines;
}

}  // namespace engine::paint
