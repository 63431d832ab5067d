#pragma once
// What the simulated games service knows about this game (the achievements and the leaderboard
// registered for it) and how it behaves, so every path of the game's sign-in and reports can be
// tested.
#include <string>
#include <vector>

namespace platform {

// How a sign-in request ends. Ask opens the sign-in sheet and waits for the player, unless the
// player already accepted once (later sign-ins are then silent, as with the real service).
enum class SignInMode { Accept, Refuse, Ask };

struct AchievementInfo {
  std::string id;
  std::string title;
};

struct LeaderboardInfo {
  std::string id;
  std::string title;
};

struct GamesServiceSettings {
  std::vector<AchievementInfo> achievements;  // in the order the service's screen lists them
  LeaderboardInfo leaderboard;
  SignInMode signIn = SignInMode::Accept;
  bool reportsFail = false;   // every report fails, as with no network
  bool workerThread = true;   // callbacks on a worker thread, as a real client; false: at once, on the caller's thread
};

}  // namespace platform
