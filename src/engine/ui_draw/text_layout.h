#pragma once
// Lays a label out in its rectangle: UTF-8 decoded, kerned, broken at new lines and wrapped at
// spaces to the rectangle's width (a word longer than the width stays whole), aligned
// horizontally per line and vertically as a block. Coordinates are screen pixels, y up; the
// baselines and line starts sit on whole pixels so stems stay sharp.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/text_alignment.h"

namespace engine {

class GlyphAtlas;

struct PlacedGlyph {
  Rect quad;                  // the glyph's field on screen
  int texX = 0, texY = 0;     // the field in the atlas, texels
  int texWidth = 0, texHeight = 0;
};

struct TextLine {
  float x = 0;         // left end of the line
  float baseline = 0;
  float width = 0;     // trailing spaces left out
  int firstGlyph = 0;  // into TextLayout::glyphs
  int glyphCount = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // only glyphs that draw something
  std::vector<TextLine> lines;
  Rect bounds;                // the lines' boxes, ascent to descent
  float fieldScale = 0;       // screen pixels per atlas pixel
};

struct TextLayoutOptions {
  int face = 0;
  float size = 28;  // pixels per em
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool wrap = true;
};

TextLayout layoutText(GlyphAtlas& atlas, std::string_view utf8, const Rect& box, const TextLayoutOptions& options);

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
