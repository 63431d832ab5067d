#pragma once
// The UI's two weights in one glyph atlas, loaded from the system's font files (or the built-in
// fallback); glyphs are rendered on first use.
#include <memory>

#include "engine/ui_draw/font_files.h"
#include "engine/ui_draw/glyph_atlas.h"

namespace engine {

class UiFonts {
 public:
  // From loadUiFonts().
  UiFonts();
  // From given files; a face that cannot be read falls back to the built-in font, logged.
  explicit UiFonts(UiFontFiles files);

  GlyphAtlas& atlas() { return atlas_; }
  int face(bool bold) const { return bold ? bold_ : regular_; }
  bool fallback() const { return fallback_; }

 private:
  GlyphAtlas atlas_;
  int regular_ = 0;
  int bold_ = 0;
  bool fallback_ = false;
};

}  // namespace engine
