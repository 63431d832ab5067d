/*
 * Reads metrics, kerning and glyph distance fields from font bytes through stb_truetype. Creation
 * checks the bytes, sets up the font and converts its metrics to ems; later calls look glyphs up
 * by index and divide font units by unitsPerEm_.
 */
#include "engine/ui_draw/font_face.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <cstring>

namespace engine {

// Keeps the stb type out of the header; the destructor is defined in this file because it needs
// this complete type.
struct FontFace::Info {
  stbtt_fontinfo font{};
};

FontFace::FontFace(std::string name, std::vector<unsigned char> data, std::unique_ptr<Info> info)
    : name_(std::move(name)), data_(std::move(data)), info_(std::move(info)) {}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::create(FontBytes bytes, std::string& error) {
  if (!looksLikeFont(bytes.data)) {
    error = "'" + bytes.name + "' is not a TrueType or OpenType font";
    return nullptr;
  }
  auto info = std::make_unique<Info>();
  // The bytes move into the face before stb sees them, since stb keeps a pointer to them and
  // doesn't copy.
  std::unique_ptr<FontFace> face(new FontFace(std::move(bytes.name), std::move(bytes.data), std::move(info)));
  const unsigned char* data = face->data_.data();
  // Index 0 picks the first font of a collection; a negative offset means there is none.
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&face->info_->font, data, offset)) {
    error = "'" + face->name_ + "' has no usable font tables";
    return nullptr;
  }
  const float scale = stbtt_ScaleForMappingEmToPixels(&face->info_->font, 1.0f);
  // Written as a negation so that NaN is rejected too.
  if (!(scale > 0) || !std::isfinite(scale)) {
    error = "'" + face->name_ + "' gives no em size";
    return nullptr;
  }
  // The scale for a one-pixel em is the inverse of the em size: 1/2048 gives 2048 units.
  face->unitsPerEm_ = 1.0f / scale;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->info_->font, &ascent, &descent, &gap);
  // Metrics that make no sense are ignored, and the default ascent and descent stay in place.
  if (ascent > descent) {
    face->ascent_ = static_cast<float>(ascent) * scale;
    face->descent_ = static_cast<float>(descent) * scale;
    face->lineGap_ = static_cast<float>(gap) * scale;
  }
  return face;
}

int FontFace::glyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
}

float FontFace::advance(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
  return static_cast<float>(advance) / unitsPerEm_;
}

float FontFace::kerning(int left, int right) const {
  // Packs both glyphs into one key, left in the upper half: 1 and 2 give 0x100000002. The order
  // matters, as kerning differs by direction.
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) |
                            static_cast<std::uint32_t>(right);
  if (const auto found = kerning_.find(key); found != kerning_.end()) return found->second;
  const float k = static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, left, right)) / unitsPerEm_;
  // This const method writes to the cache, so one face must not be used for kerning from two
  // threads at once.
  kerning_.emplace(key, k);
  return k;
}

GlyphField FontFace::field(int glyph, float pixelsPerEm, int padding, float valuePerPixel) const {
  GlyphField out;
  int w = 0, h = 0, x = 0, y = 0;
  const float scale = pixelsPerEm / unitsPerEm_;
  unsigned char* sdf = stbtt_GetGlyphSDF(&info_->font, scale, glyph, padding, 128, valuePerPixel, &w, &h, &x, &y);
  if (sdf == nullptr) return out;
  out.width = w;
  out.height = h;
  out.left = static_cast<float>(x);
  out.top = static_cast<float>(-y);  // stb counts y downwards from the baseline
  // The values are copied so that the buffer stb allocated can be freed right away.
  out.values.assign(sdf, sdf + static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  stbtt_FreeSDF(sdf, nullptr);
  return out;
}

}  // namespace engine
