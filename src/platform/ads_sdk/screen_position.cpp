/*
 * Uses the enum value as an index, so kNames must keep the enum's order: TopLeft is 2 and gives
 * "top-left".
 */
#include "platform/ads_sdk/screen_position.h"

#include <array>

namespace platform {

std::string_view toString(ScreenPosition position) {
  static constexpr std::array<std::string_view, 6> kNames{"top", "bottom", "top-left", "top-right", "bottom-left",
                                                          "bottom-right"};
  return kNames[static_cast<size_t>(position)];
}

}  // namespace platform
