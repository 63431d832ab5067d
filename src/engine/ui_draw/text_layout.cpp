/*
 * Decodes a label, breaks it into lines and places its glyphs in a box. layoutText splits the
 * decoded text at new lines, and wrapParagraph turns each piece into one or more LineSpans
 * measured through Measure. Only when all spans are known can the block's height be worked out and
 * each line aligned. A second walk over the characters then emits the quads, and it must advance
 * the pen just as Measure does, or the drawn lines would not match their measured widths.
 */
#include "engine/ui_draw/text_layout.h"

#include <cmath>

#include "engine/ui_draw/glyph_atlas.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A line before placement: a range of the paragraph's characters and its width in pixels.
struct LineSpan {
  std::size_t begin = 0, end = 0;
  float width = 0;
};

class Measure {
 public:
  Measure(GlyphAtlas& atlas, int face, float size) : atlas_(atlas), face_(face), size_(size) {}
  // The pen advance of c after prev (0: none), kerning included.
  float advance(char32_t prev, char32_t c) {
    const AtlasGlyph& g = atlas_.glyph(face_, c);
    float a = g.advance * size_;
    if (prev != 0) a += atlas_.face(face_).kerning(atlas_.glyph(face_, prev).glyph, g.glyph) * size_;
    return a;
  }

 private:
  GlyphAtlas& atlas_;
  int face_;
  float size_;
};

// These are the only places a line may wrap; 0x3000 is the ideographic space. A no-break space is
// not among them and so holds its words together.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

float widthOf(Measure& m, const std::u32string& text, std::size_t begin, std::size_t end) {
  float w = 0;
  char32_t prev = 0;
  for (std::size_t i = begin; i < end; ++i) {
    w += m.advance(prev, text[i]);
    prev = text[i];
  }
  return w;
}

std::size_t trimEnd(const std::u32string& text, std::size_t begin, std::size_t end) {
  while (end > begin && isSpace(text[end - 1])) --end;
  return end;
}

// Greedy wrapping: a line ends at the last space before it would pass maxWidth.
void wrapParagraph(Measure& m, const std::u32string& text, std::size_t begin, std::size_t end, float maxWidth,
                   std::vector<LineSpan>& out) {
  std::size_t lineStart = begin;
  std::size_t lastBreak = std::u32string::npos;  // index just past a space
  float width = 0;
  char32_t prev = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const float a = m.advance(prev, text[i]);
    // Spaces never trigger a break, so they may hang past the edge and are trimmed later. The half
    // pixel keeps rounding from wrapping a line that just fits: with maxWidth 100, a line of 100.4
    // stays whole.
    if (maxWidth > 0 && !isSpace(text[i]) && width + a > maxWidth + 0.5f && lastBreak != std::u32string::npos) {
      const std::size_t lineEnd = trimEnd(text, lineStart, lastBreak);
      out.push_back({lineStart, lineEnd, widthOf(m, text, lineStart, lineEnd)});
      lineStart = lastBreak;
      lastBreak = std::u32string::npos;
      // Measured afresh instead of subtracting, because the first character of a line has no
      // kerning with the one before it.
      width = widthOf(m, text, lineStart, i);
      prev = i > lineStart ? text[i - 1] : 0;
      // The loop's ++i returns to the same character. This cannot repeat for ever, since lastBreak
      // is now npos and the next pass has to accept it.
      i -= 1;  // measure this character again against the new line
      continue;
    }
    width += a;
    prev = text[i];
    if (isSpace(text[i])) lastBreak = i + 1;
  }
  // Runs for an empty paragraph too, which gives a span of width 0, so blank lines keep their
  // height.
  const std::size_t lineEnd = trimEnd(text, lineStart, end);
  out.push_back({lineStart, lineEnd, widthOf(m, text, lineStart, lineEnd)});
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow: 0xC3 is 110 00011, so one. A stray
    // continuation byte gives -1.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte, 5, 4 or 3 of them. For C3 A9 that is 3, and (3 <<
    // 6) | 0x29 gives U+00E9.
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok || c > 0x10FFFF) {
      out.push_back(kReplacement);
      // Skips one byte only, so a valid character starting right after the bad byte is still
      // found.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

TextLayout layoutText(GlyphAtlas& atlas, std::string_view utf8, const Rect& box, const TextLayoutOptions& options) {
  TextLayout out;
  const float size = options.size;
  // Written as a negation so that a NaN size is turned away as well.
  if (!(size > 0.5f) || !std::isfinite(size) || utf8.empty()) return out;
  const FontFace& face = atlas.face(options.face);
  Measure measure(atlas, options.face, size);
  const std::u32string text = decodeUtf8(utf8);

  std::vector<LineSpan> spans;
  // A width of 0 or less means no wrapping in wrapParagraph, so a box without width also keeps its
  // lines whole.
  const float maxWidth = options.wrap ? box.width : 0;
  std::size_t start = 0;
  // Goes one past the end so that the last paragraph is closed like the others; "a\n" thus gives
  // two lines, the second empty.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != U'\n') continue;
    const std::size_t end = (i > start && text[i - 1] == U'\r') ? i - 1 : i;
    wrapParagraph(measure, text, start, end, maxWidth, spans);
    start = i + 1;
  }

  const Vec2 anchor = alignmentPoint(options.alignment);
  const float lineHeight = face.lineHeight() * size;
  const float ascent = face.ascent() * size;
  // The descent is subtracted, being negative below the baseline. With a block 40 high centred in
  // a box from 0 to 100, top comes out as 50 + 20 = 70.
  const float blockHeight = (face.ascent() - face.descent()) * size + lineHeight * static_cast<float>(spans.size() - 1);
  // The block's top edge: at the top, centred, or with its bottom on the bottom edge.
  const float top = box.y + box.height * anchor.y + blockHeight * (1 - anchor.y);
  out.fieldScale = size / GlyphAtlas::kPixelsPerEm;
  const float k = out.fieldScale;

  float minX = 0, maxX = 0;
  for (std::size_t l = 0; l < spans.size(); ++l) {
    const LineSpan& span = spans[l];
    TextLine line;
    line.width = span.width;
    line.x = std::round(box.x + (box.width - span.width) * anchor.x);
    line.baseline = std::round(top - ascent - lineHeight * static_cast<float>(l));
    line.firstGlyph = static_cast<int>(out.glyphs.size());
    float pen = line.x;
    char32_t prev = 0;
    for (std::size_t i = span.begin; i < span.end; ++i) {
      const char32_t c = text[i];
      if (prev != 0) pen += atlas.face(options.face).kerning(atlas.glyph(options.face, prev).glyph,
                                                              atlas.glyph(options.face, c).glyph) * size;
      const AtlasGlyph& g = atlas.glyph(options.face, c);
      // A glyph without a picture, such as a space, still moves the pen, so glyphCount counts
      // quads and not characters.
      if (!g.empty()) {
        const float h = static_cast<float>(g.height) * k;
        out.glyphs.push_back({Rect{pen + g.left * k, line.baseline + g.top * k - h, static_cast<float>(g.width) * k, h},
                              g.x, g.y, g.width, g.height});
      }
      pen += g.advance * size;
      prev = c;
    }
    line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    if (l == 0 || line.x < minX) minX = line.x;
    if (l == 0 || line.x + line.width > maxX) maxX = line.x + line.width;
    out.lines.push_back(line);
  }
  // There is at least one line here, as wrapParagraph adds a span on every call and the loop above
  // calls it at least once.
  const float lastBaseline = out.lines.back().baseline;
  out.bounds = Rect::fromMinMax({minX, lastBaseline + face.descent() * size}, {maxX, out.lines.front().baseline + ascent});
  return out;
}

}  // namespace engine
