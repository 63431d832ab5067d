#pragma once
// Where a banner sits on the screen and how big it is.
#include <string_view>

namespace platform {

enum class ScreenPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

enum class BannerSize { Standard, MediumRectangle };

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Standard 320x50, medium rectangle 300x250, in density-independent pixels.
constexpr PixelSize pixelSize(BannerSize size) {
  return size == BannerSize::MediumRectangle ? PixelSize{300, 250} : PixelSize{320, 50};
}

std::string_view toString(ScreenPosition position);

}  // namespace platform
