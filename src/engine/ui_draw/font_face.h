#pragma once
// One typeface: metrics, kerning and glyph distance fields, read from TrueType bytes. Sizes are
// in ems (multiples of the font size) so that callers scale them to any pixel size.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui_draw/font_files.h"

namespace engine {

// A glyph's signed distance field: 128 on the outline, larger inside, smaller outside, falling
// by `valuePerPixel` for each pixel away from the edge.
struct GlyphField {
  int width = 0;
  int height = 0;
  float left = 0;  // from the pen position to the bitmap's left edge, pixels
  float top = 0;   // from the baseline up to the bitmap's top edge, pixels
  std::vector<std::uint8_t> values;  // top row first
};

class FontFace {
 public:
  // nullptr with the reason in error when the bytes are not a usable font.
  static std::unique_ptr<FontFace> create(FontBytes bytes, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& name() const { return name_; }
  float ascent() const { return ascent_; }    // above the baseline, ems
  float descent() const { return descent_; }  // below the baseline, ems (negative)
  float lineGap() const { return lineGap_; }
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  // 0 when the font has no glyph for the character.
  int glyphIndex(char32_t codepoint) const;
  float advance(int glyph) const;  // ems
  // Looked up in the font's tables once per pair, then remembered: labels re-lay every frame.
  float kerning(int left, int right) const;
  // The distance field at `pixelsPerEm`, with `padding` pixels around the outline; empty (0x0)
  // for glyphs that draw nothing, such as the space.
  GlyphField field(int glyph, float pixelsPerEm, int padding, float valuePerPixel) const;

 private:
  struct Info;
  FontFace(std::string name, std::vector<unsigned char> data, std::unique_ptr<Info> info);

  std::string name_;
  std::vector<unsigned char> data_;  // the font info points into these bytes
  std::unique_ptr<Info> info_;
  float unitsPerEm_ = 1;
  float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
  mutable std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace engine
