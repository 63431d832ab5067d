/*
 * Fills the window's title, class and icon in the caller's runtime options, decoding the icon from
 * the compiled-in PNG.
 */
#include "app/window_identity.h"

#include <span>

#include "app/game_version.h"
#include "engine/core/log.h"
#include "engine/render/png_io.h"

namespace app {

void setWindowIdentity(engine::RuntimeOptions& options) {
  options.title = kGameName;
  options.windowClass = kAppId;
  std::string error;
  const auto icon = engine::decodePng(std::span(kWindowIconPng, kWindowIconPngSize), error);
  // An icon that does not decode costs only a warning: title and class are already set.
  if (!icon) {
    engine::log::warning("window icon: " + error);
    return;
  }
  const std::uint8_t* bytes = icon->bytes();
  // Four bytes a pixel: 64 by 64 gives 16384. The cast makes the product size_t.
  options.windowIcon = engine::WindowIcon{icon->width(), icon->height(),
                                          {bytes, bytes + static_cast<size_t>(icon->width()) * icon->height() * 4}};
}

}  // namespace app
