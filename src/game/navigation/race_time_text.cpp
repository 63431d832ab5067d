#include "game/navigation/race_time_text.h"

#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

// Whole hundredths, cut; a float that means 38.75 but holds 38.7499 still reads .75.
long long hundredths(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return static_cast<long long>(std::floor(static_cast<double>(seconds) * 100.0 + 1e-3));
}

}  // namespace

std::string raceTimeText(float seconds) {
  const long long h = hundredths(seconds);
  return fmt::format("{}:{:02d}.{:02d}", h / 6000, (h / 100) % 60, h % 100);
}

std::string raceGapText(float seconds) {
  const long long h = hundredths(std::fabs(seconds));
  return fmt::format("{}{}.{:02d}", seconds < 0 && h > 0 ? '-' : '+', h / 100, h % 100);
}

}  // namespace game
