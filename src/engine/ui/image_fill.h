#pragma once
// How an Image covers its rectangle.
namespace engine {

enum class ImageType {
  Simple,  // the picture (or plain colour) stretched over the rectangle
  Sliced,  // nine-slice: the picture's borders keep their size, the middle stretches
  Filled,  // only a part is drawn, set by fill method, origin and amount (bars, timers)
};

enum class FillMethod {
  Horizontal,  // fillOrigin 0 = from the left, 1 = from the right
  Vertical,    // fillOrigin 0 = from the bottom, 1 = from the top
  Radial360,   // fillOrigin 0 = bottom, 1 = right, 2 = top, 3 = left; clockwise by default
};

// The largest fillOrigin a method knows.
constexpr int maxFillOrigin(FillMethod m) { return m == FillMethod::Radial360 ? 3 : 1; }

}  // namespace engine
