/*
 * Translates paint commands from UI units into framebuffer pixels and appends their triangles to
 * the mesh. buildUiMesh renders the glyphs for all texts, clears the mesh and feeds the commands
 * in order to a Builder. The Builder keeps the stack of open clips, and for each drawing command
 * it selects a draw call before appending geometry.
 */
#include "engine/ui_draw/ui_mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui_draw/image_geometry.h"
#include "engine/ui_draw/text_geometry.h"
#include "engine/ui_draw/text_layout.h"
#include "engine/ui_draw/ui_fonts.h"
#include "engine/ui_draw/ui_mesh.h"

namespace engine {

namespace {

// Rounds outwards so that partly covered pixels stay visible: x from 10.4 to 30.6 becomes 10 to
// 31, a width of 21. A negative size becomes 0, since glScissor rejects it.
ScissorRect toScissor(const Rect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

class Builder {
 public:
  // Font sizes and corner radii are single numbers, so they use the mean of both axes' scales.
  Builder(const UiFrameScale& scale, UiFonts& fonts, UiMesh& out)
      : scale_(scale), size_((scale.pixels.x + scale.pixels.y) * 0.5f), fonts_(fonts), out_(out) {}

  void add(const PaintCommand& c) {
    switch (c.kind) {
      case PaintKind::PushClip:
        // Only the innermost clip applies, without being cut by the outer ones, so nested
        // rectangles must arrive already limited to their parents.
        clips_.push_back(toScissor(pixels(c.rect)));
        return;
      case PaintKind::PopClip:
        // A pop without a matching push is ignored.
        if (!clips_.empty()) clips_.pop_back();
        return;
      case PaintKind::Rect:
      case PaintKind::Image:
        image(c);
        return;
      case PaintKind::Text:
        text(c);
        return;
    }
  }

 private:
  Rect pixels(const Rect& r) const {
    return {r.x * scale_.pixels.x, r.y * scale_.pixels.y, r.width * scale_.pixels.x, r.height * scale_.pixels.y};
  }
  bool clipped() const { return !clips_.empty(); }
  ScissorRect clip() const { return clips_.empty() ? ScissorRect{} : clips_.back(); }

  void image(const PaintCommand& c) {
    ImageDraw d;
    d.rect = pixels(c.rect);
    d.color = c.color;
    d.cornerRadius = c.cornerRadius * size_;
    d.type = c.imageType;
    d.fillMethod = c.fillMethod;
    d.fillOrigin = c.fillOrigin;
    d.fillClockwise = c.fillClockwise;
    d.fillAmount = c.fillAmount;
    // A Rect command is drawn as plain colour even if it carries a sprite.
    d.sprite = c.kind == PaintKind::Image ? c.sprite : nullptr;
    d.borderScale = scale_.borderScale;
    out_.use(d.sprite, clipped(), clip());
    appendImage(out_, d);
  }

  void text(const PaintCommand& c) {
    TextDraw d;
    d.text = c.text;
    d.rect = pixels(c.rect);
    d.color = c.color;
    d.size = c.fontSize * size_;
    d.alignment = c.alignment;
    d.face = fonts_.face(c.bold);
    d.effect = c.effect;
    d.effectColor = c.effectColor;
    // A null sprite lets the text join the current draw call when the clip is the same.
    out_.use(nullptr, clipped(), clip());
    appendText(out_, fonts_.atlas(), d);
  }

  const UiFrameScale& scale_;
  float size_;
  UiFonts& fonts_;
  UiMesh& out_;
  std::vector<ScissorRect> clips_;
};

}  // namespace

UiFrameScale frameScale(Vec2 uiScreen, Vec2 framebuffer) {
  UiFrameScale s;
  // A screen without size, as a minimised window may report, keeps the scale of 1.
  if (uiScreen.x > 0 && uiScreen.y > 0) s.pixels = {framebuffer.x / uiScreen.x, framebuffer.y / uiScreen.y};
  const Vec2 ref = Canvas::kDefaultResolution;
  // Averaging the logarithms gives the geometric mean: with a 1280x720 reference, a 1280x1440
  // screen has ratios 1 and 2 and so a scale of about 1.41.
  const float canvas = std::exp2(0.5f * (std::log2(uiScreen.x / ref.x) + std::log2(uiScreen.y / ref.y)));
  // A zero or negative screen size makes the result infinite, NaN or 0, and 1 is used instead. A
  // 1280x720 screen on a 2560x1440 framebuffer gives 1 * (2 + 2) * 0.5 = 2.
  s.borderScale = (std::isfinite(canvas) && canvas > 0 ? canvas : 1.0f) * (s.pixels.x + s.pixels.y) * 0.5f;
  return s;
}

void buildUiMesh(const std::vector<PaintCommand>& commands, const UiFrameScale& scale, UiFonts& fonts, UiMesh& out) {
  // The characters of every text first, so that new glyphs are rendered together.
  std::u32string characters[2];
  for (const PaintCommand& c : commands)
    if (c.kind == PaintKind::Text) characters[c.bold ? 1 : 0] += decodeUtf8(c.text);
  for (const bool bold : {false, true}) fonts.atlas().renderAhead(fonts.face(bold), characters[bold ? 1 : 0]);
  out.clear();
  Builder builder(scale, fonts, out);
  for (const PaintCommand& c : commands) builder.add(c);
}

}  // namespace engine
