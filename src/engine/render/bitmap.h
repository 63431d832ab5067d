#pragma once
// An 8-bit RGBA picture in memory, rows top to bottom. Textures are made from it and screenshots
// read back into it. (Named Bitmap so the UI's Image component keeps its own name.)
#include <cstdint>
#include <vector>

#include "engine/render/rgba.h"

namespace engine {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Pixel&) const = default;
};

constexpr Pixel toPixel(Rgba c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  // x from the left, y from the top; both must be inside the picture.
  Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
  // Wraps around both edges, for tiling textures.
  const Pixel& wrapped(int x, int y) const;

  const std::vector<Pixel>& pixels() const { return pixels_; }
  std::vector<Pixel>& pixels() { return pixels_; }
  // Raw RGBA bytes, width * height * 4 of them.
  const std::uint8_t* bytes() const;
  std::uint8_t* bytes();

  void flipVertically();
  bool operator==(const Bitmap&) const = default;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x); }
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

static_assert(sizeof(Pixel) == 4, "Pixel rows are handed to GL and PNG writers as raw bytes");

}  // namespace engine
