#pragma once
// Triangles for a label: one quad per glyph sampling the atlas' distance fields, with an
// outline (the field grown, in the effect colour, under the text) or a drop shadow (a copy
// offset down and right) when asked for.
#include <string_view>

#include "engine/ui/color.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_alignment.h"

namespace engine {

class GlyphAtlas;
class UiMesh;

struct TextDraw {
  std::string_view text;
  Rect rect;  // framebuffer pixels, y up
  Color color;
  float size = 28;  // pixels per em
  TextAlignment alignment = TextAlignment::MiddleCenter;
  int face = 0;     // the atlas face (regular or bold)
  TextEffect effect = TextEffect::None;
  Color effectColor = Color::black();
};

// How far the effects reach for a size, pixels.
float outlineWidth(float size);
float shadowOffset(float size);

// The caller has picked the draw call (UiMesh::use) for the clip.
void appendText(UiMesh& mesh, GlyphAtlas& atlas, const TextDraw& text);

}  // namespace engine
