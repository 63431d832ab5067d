/*
 * Packs glyph fields into rows called shelves, left to right and then downwards, doubling the
 * image's height when a shelf no longer fits. glyph() answers from its cache or takes a field,
 * made by renderAhead() or on the spot, has place() find room and copies it in. Changes to the
 * image raise version_, which tells the renderer to upload again.
 */
#include "engine/ui_draw/glyph_atlas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/parallel_rows.h"

namespace engine {

namespace {

constexpr int kGap = 1;  // texels between fields, so bilinear sampling never bleeds
constexpr int kGlyphsPerThread = 3;  // a field takes about a millisecond

// The face fills the upper 32 bits: face 1 with 'A' (0x41) gives 0x100000041.
std::uint64_t keyOf(int face, char32_t codepoint) {
  return (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height_), 0) {}

int GlyphAtlas::addFace(std::unique_ptr<FontFace> face) {
  faces_.push_back(std::move(face));
  return static_cast<int>(faces_.size()) - 1;
}

// The returned reference survives later additions, since an unordered_map doesn't move its
// elements when it grows.
const AtlasGlyph& GlyphAtlas::glyph(int face, char32_t codepoint) {
  const std::uint64_t key = keyOf(face, codepoint);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const FontFace& f = *faces_[static_cast<std::size_t>(face)];
  const int index = f.glyphIndex(codepoint);
  // The check for '?' ends the recursion when the face lacks that character too. The copied entry
  // shares the texels of '?'.
  if (index == 0 && codepoint != U'?') {
    AtlasGlyph stand = glyph(face, U'?');
    stand.glyph = 0;
    return glyphs_.emplace(key, stand).first->second;
  }
  AtlasGlyph g;
  g.glyph = index;
  g.advance = f.advance(index);
  GlyphField field;
  if (const auto ahead = renderedAhead_.find(key); ahead != renderedAhead_.end()) {
    field = std::move(ahead->second);
    renderedAhead_.erase(ahead);
  } else {
    field = f.field(index, kPixelsPerEm, kPadding, kValuePerPixel);
  }
  // An empty field takes no room, but its advance is still cached. If place() fails, the size
  // stays zero and the blank entry is cached as well.
  if (field.width > 0 && field.height > 0) {
    int x = 0, y = 0;
    if (place(field.width, field.height, x, y)) {
      for (int row = 0; row < field.height; ++row)
        std::copy_n(field.values.begin() + static_cast<std::ptrdiff_t>(row) * field.width, field.width,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * kWidth + x);
      g.x = x;
      g.y = y;
      g.width = field.width;
      g.height = field.height;
      g.left = field.left;
      g.top = field.top;
      ++version_;
    } else if (!reportedFull_) {
      reportedFull_ = true;
      log::error("UI glyph atlas is full (" + std::to_string(glyphs_.size()) + " glyphs); new characters stay blank");
    }
  }
  return glyphs_.emplace(key, g).first->second;
}

void GlyphAtlas::renderAhead(int face, std::u32string_view codepoints) {
  struct Job {
    std::uint64_t key;
    int index;
    GlyphField field;
  };
  const FontFace& f = *faces_[static_cast<std::size_t>(face)];
  std::vector<Job> jobs;
  for (const char32_t c : codepoints) {
    const std::uint64_t key = keyOf(face, c);
    if (glyphs_.contains(key) || renderedAhead_.contains(key)) continue;
    const int index = f.glyphIndex(c);
    if (index == 0) continue;  // drawn as '?', which glyph() makes
    if (std::any_of(jobs.begin(), jobs.end(), [key](const Job& j) { return j.key == key; })) continue;
    jobs.push_back({key, index, {}});
  }
  if (jobs.size() < 2) return;  // one glyph is as quick made where it is needed
  // Each thread writes only the fields of its own jobs; the maps are touched before and after the
  // parallel part.
  parallelRows(static_cast<int>(jobs.size()), kGlyphsPerThread, [&](int begin, int end) {
    for (int i = begin; i < end; ++i) {
      Job& job = jobs[static_cast<std::size_t>(i)];
      job.field = f.field(job.index, kPixelsPerEm, kPadding, kValuePerPixel);
    }
  });
  for (Job& job : jobs) renderedAhead_.emplace(job.key, std::move(job.field));
}

bool GlyphAtlas::place(int width, int height, int& x, int& y) {
  if (width + kGap > kWidth) return false;
  // With shelfX_ at 980, a field 50 wide needs 1031 texels of 1024 and starts a new shelf.
  if (shelfX_ + width + kGap > kWidth) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Doubling from 256 reaches kMaxHeight exactly, after four steps.
  while (shelfY_ + height + kGap > height_) {
    if (height_ >= kMaxHeight) return false;
    grow();
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height + kGap);
  return true;
}

void GlyphAtlas::grow() {
  // Rows are top first, so growing keeps every placed glyph at its texel position.
  height_ *= 2;
  pixels_.resize(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height_), 0);
  ++version_;
}

}  // namespace engine
