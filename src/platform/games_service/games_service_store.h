#pragma once
// The games service's own saved state, kept apart from the game's profile: whether the player
// has accepted the sign-in, each achievement's progress and each leaderboard's best score. One
// small JSON file (next to the profile in the game), or memory only.
//
// Opening never fails. A missing file is a fresh state. A file that is not ours (garbage, wrong
// shape) is renamed next to itself as <file>.corrupt-<n> and a fresh state starts, with one error
// line. A save writes a temporary file and renames it over the old one, so a kill at any moment
// leaves either the old or the new state; a save that cannot write logs one error line and the
// state carries on in memory. A path that is not a regular file (a FIFO, a device, a folder) or
// is larger than kMaxStateBytes is not read: one error line, and the state lives in memory.
//
// Not thread-safe: its client guards it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct GamesServiceData {
  bool authorised = false;  // the player accepted the sign-in once
  std::map<std::string, double> achievementPercent;
  std::map<std::string, std::int64_t> bestScores;
};

class GamesServiceStore {
 public:
  static constexpr std::string_view kInMemory = ":memory:";
  // Far above any real state (a few hundred bytes).
  static constexpr std::uintmax_t kMaxStateBytes = 1u << 20;

  // An empty path or kInMemory keeps the state in memory only.
  explicit GamesServiceStore(std::filesystem::path path);
  static GamesServiceStore inMemory() { return GamesServiceStore(std::filesystem::path(kInMemory)); }
  // Where the game keeps it: next to the profile file.
  static std::filesystem::path besideProfile(const std::filesystem::path& profileFile);

  const GamesServiceData& data() const { return data_; }
  // Replaces the state and writes it; false (with one error line) when it could not be written.
  bool save(GamesServiceData data);
  bool persistent() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  void load();
  void moveAside(std::string_view problem);

  std::filesystem::path path_;  // empty: memory only
  GamesServiceData data_;
};

}  // namespace platform
