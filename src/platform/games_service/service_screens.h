#pragma once
// The games service's own screens as state the UI draws: which one is open and what it lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ServiceScreen { None, Achievements, Leaderboard };

struct AchievementEntry {
  std::string id;
  std::string title;
  double percent = 0;  // 0..100
  bool unlocked = false;
};

struct LeaderboardView {
  std::string id;
  std::string title;
  std::optional<std::int64_t> best;  // empty until a score was posted
};

// A pop-up notification the service shows over the game (an achievement just unlocked).
struct ServicePopup {
  std::string text;
  int gravity = 0;  // screen edge, as set by the game
};

}  // namespace platform
