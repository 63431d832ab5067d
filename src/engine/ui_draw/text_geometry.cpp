/*
 * Turns one label into textured quads in the frame's UiMesh. appendText has layoutText place the
 * glyphs, then passes that one layout to appendGlyphs once for the text itself, and once before it
 * when an outline or shadow is asked for. Triangles added later are drawn on top, so the effect
 * has to go in first.
 */
#include "engine/ui_draw/text_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_draw/glyph_atlas.h"
#include "engine/ui_draw/text_layout.h"
#include "engine/ui_draw/ui_mesh.h"

namespace engine {

namespace {

void appendGlyphs(UiMesh& mesh, const TextLayout& layout, Vec2 offset, Color color, float growScreenPixels) {
  if (color.a <= 0) return;
  // The field holds distances up to the padding; grow no further than it can tell.
  const float grow = std::min(growScreenPixels / layout.fieldScale, GlyphAtlas::kPadding - 1.0f);
  for (const PlacedGlyph& g : layout.glyphs) {
    const Rect q{g.quad.x + offset.x, g.quad.y + offset.y, g.quad.width, g.quad.height};
    const auto corner = [&](Vec2 p, float u, float v) {
      UiVertex vert;
      vert.x = p.x;
      vert.y = p.y;
      vert.u = u;
      vert.v = v;
      setColor(vert, color);
      vert.shape[0] = grow;
      vert.shape[1] = layout.fieldScale;
      vert.mode = static_cast<float>(UiVertexMode::Text);
      return mesh.vertex(vert);
    };
    const auto u0 = static_cast<float>(g.texX), u1 = static_cast<float>(g.texX + g.texWidth);
    const auto v0 = static_cast<float>(g.texY), v1 = static_cast<float>(g.texY + g.texHeight);
    // The bottom corners take v1, as the field's first atlas row belongs at the top of the quad
    // while y runs up.
    mesh.quad(corner(q.min(), u0, v1), corner({q.xMax(), q.y}, u1, v1), corner(q.max(), u1, v0),
              corner({q.x, q.yMax()}, u0, v0));
  }
}

}  // namespace

float outlineWidth(float size) { return std::max(1.0f, size * 0.075f); }
// Size 28 gives 1.68, rounded to 2 whole pixels, so the shadow stays as sharp as the text.
float shadowOffset(float size) { return std::max(1.0f, std::round(size * 0.06f)); }

void appendText(UiMesh& mesh, GlyphAtlas& atlas, const TextDraw& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const TextLayout layout = layoutText(atlas, text.text, text.rect, {text.face, text.size, text.alignment, true});
  if (layout.glyphs.empty()) return;
  if (text.effect == TextEffect::Outline) {
    appendGlyphs(mesh, layout, {}, text.effectColor, outlineWidth(text.size));
  } else if (text.effect == TextEffect::Shadow) {
    const float d = shadowOffset(text.size);
    appendGlyphs(mesh, layout, {d, -d}, text.effectColor, std::max(0.5f, text.size * 0.02f));
  }
  appendGlyphs(mesh, layout, {}, text.color, 0);
}

}  // namespace engine
