/*
 * Splits a time into whole minutes and a rounded remainder; negative, zero and non-finite input
 * gives "0 : 00".
 */
#include "game/navigation/finish_time_text.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

std::string finishTimeText(float seconds) {
  const float t = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
  const int minutes = static_cast<int>(t / 60.0f);
  const long rest = std::lround(std::fmod(t, 60.0f));  // halves round away from zero
  return fmt::format("{} : {:02d}", minutes, rest);
}

}  // namespace game
