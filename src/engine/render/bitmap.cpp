/*
 * Builds, tiles and flips a picture kept as one row-major vector of pixels.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

namespace engine {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {
  // A zero or negative side leaves no pixels, so both sides become 0: a 5 by -2 request ends as 0
  // by 0.
  if (pixels_.empty()) width_ = height_ = 0;
}

const Pixel& Bitmap::wrapped(int x, int y) const {
  // A C++ remainder keeps the sign of x, hence the added width: x = -1 at width 4 gives -1, then
  // 3.
  const int wx = ((x % width_) + width_) % width_;
  const int wy = ((y % height_) + height_) % height_;
  return at(wx, wy);
}

const std::uint8_t* Bitmap::bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
std::uint8_t* Bitmap::bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }

void Bitmap::flipVertically() {
  for (int y = 0; y < height_ / 2; ++y) {
    std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, y)),
                     pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, y + 1)),
                     pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, height_ - 1 - y)));
  }
}

}  // namespace engine
