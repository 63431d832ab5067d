#pragma once
// Distance-field glyphs of a few faces packed into one single-channel texture image, added on
// first use. One field per glyph serves every text size: the shader turns distance into crisp
// coverage at whatever scale it is drawn, and into outlines.
//
//   GlyphAtlas atlas;
//   const int regular = atlas.addFace(std::move(face));
//   const AtlasGlyph& g = atlas.glyph(regular, U'A');   // rendered and packed now if new
//   if (atlas.version() != uploaded) { upload(atlas.pixels(), atlas.width(), atlas.height()); }
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui_draw/font_face.h"

namespace engine {

struct AtlasGlyph {
  int glyph = 0;        // the face's glyph index (0: the character is missing and drawn as '?')
  float advance = 0;    // ems
  // Where the field sits in the atlas (texels, top row 0) and around the pen, in atlas pixels.
  int x = 0, y = 0, width = 0, height = 0;
  float left = 0, top = 0;
  bool empty() const { return width == 0 || height == 0; }
};

class GlyphAtlas {
 public:
  static constexpr float kPixelsPerEm = 56;  // the size fields are rendered at
  static constexpr int kPadding = 7;         // field pixels around each outline
  static constexpr float kValuePerPixel = 128.0f / kPadding;
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 4096;

  GlyphAtlas();

  // Returns the face's id for glyph() (0, 1, ... in order of adding).
  int addFace(std::unique_ptr<FontFace> face);
  int faceCount() const { return static_cast<int>(faces_.size()); }
  const FontFace& face(int id) const { return *faces_[static_cast<std::size_t>(id)]; }

  // The glyph of a character, rendered into the atlas on first use. A character the face lacks
  // is drawn as its '?'; an atlas that is full logs once and leaves new glyphs blank.
  const AtlasGlyph& glyph(int face, char32_t codepoint);
  // Renders the fields of those characters that are not in the atlas yet side by side on a few
  // threads (a screen of new text would otherwise make them one by one); glyph() then only packs
  // them, in its own order, so the atlas comes out the same.
  void renderAhead(int face, std::u32string_view codepoints);

  int width() const { return kWidth; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Grows by one each time pixels change; a texture re-uploads when it moved on.
  std::uint64_t version() const { return version_; }
  int glyphCount() const { return static_cast<int>(glyphs_.size()); }

 private:
  bool place(int width, int height, int& x, int& y);
  void grow();

  std::vector<std::unique_ptr<FontFace>> faces_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;  // (face << 32) | codepoint
  std::unordered_map<std::uint64_t, GlyphField> renderedAhead_;  // the same keys, not packed yet
  int height_ = 256;  // before pixels_, which is sized from it
  std::vector<std::uint8_t> pixels_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::uint64_t version_ = 1;
  bool reportedFull_ = false;
};

}  // namespace engine
