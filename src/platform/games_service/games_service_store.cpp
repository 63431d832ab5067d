/*
 * Turns the service's state into JSON text and back, and keeps one file in step with the copy in
 * memory. Construction loads the file if there is one; each save replaces the copy in memory first
 * and then the file. The path doubles as the persistence switch: when a file cannot be read, moved
 * aside or written, the path is cleared, and from then on saves touch memory only.
 */
#include "platform/games_service/games_service_store.h"

#include <cmath>
#include <optional>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/file_replace.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace platform {
namespace {

using nlohmann::json;

// Parses the file's text; false when it is not a state file of ours.
bool parseState(const std::string& text, GamesServiceData& out, std::string& problem) {
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem = "not a JSON object";
    return false;
  }
  // Filled apart from out, so a file that fails halfway leaves the caller's state untouched. A
  // missing key keeps its default; a key of the wrong type rejects the whole file.
  GamesServiceData data;
  if (auto it = doc.find("authorised"); it != doc.end()) {
    if (!it->is_boolean()) {
      problem = "authorised is not true or false";
      return false;
    }
    data.authorised = it->get<bool>();
  }
  if (auto it = doc.find("achievements"); it != doc.end()) {
    if (!it->is_object()) {
      problem = "achievements is not an object";
      return false;
    }
    for (const auto& [id, percent] : it->items()) {
      if (!percent.is_number() || !std::isfinite(percent.get<double>())) {
        problem = "achievement " + id + " has no progress number";
        return false;
      }
      data.achievementPercent[id] = percent.get<double>();
    }
  }
  if (auto it = doc.find("leaderboards"); it != doc.end()) {
    if (!it->is_object()) {
      problem = "leaderboards is not an object";
      return false;
    }
    for (const auto& [id, best] : it->items()) {
      // A score written as 1200.0 parses as a floating-point number and is rejected; 1200 passes.
      if (!best.is_number_integer()) {
        problem = "leaderboard " + id + " has no integer score";
        return false;
      }
      data.bestScores[id] = best.get<std::int64_t>();
    }
  }
  out = std::move(data);
  return true;
}

std::string serialise(const GamesServiceData& data) {
  json doc = json::object();
  doc["authorised"] = data.authorised;
  doc["achievements"] = json::object();
  for (const auto& [id, percent] : data.achievementPercent) doc["achievements"][id] = percent;
  doc["leaderboards"] = json::object();
  for (const auto& [id, best] : data.bestScores) doc["leaderboards"][id] = best;
  return doc.dump(2) + "\n";
}

}  // namespace

GamesServiceStore::GamesServiceStore(std::filesystem::path path)
    : path_(path == std::filesystem::path(kInMemory) ? std::filesystem::path() : std::move(path)) {
  if (persistent()) load();
}

std::filesystem::path GamesServiceStore::besideProfile(const std::filesystem::path& profileFile) {
  // "saves/profile.json" gives "saves/games_service.json"; a bare "profile.json" gives a name
  // without a folder, which save() allows for.
  return profileFile.parent_path() / "games_service.json";
}

void GamesServiceStore::load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::string problem;
  const std::optional<std::string> text = engine::readRegularFile(path_, kMaxStateBytes, problem);
  if (!text) {
    engine::log::error("games service state " + path_.string() + ": " + problem + "; starting afresh in memory");
    // Without a path, no later save can replace what could not be read.
    path_.clear();
    return;
  }
  if (!parseState(*text, data_, problem)) moveAside(problem);
}

void GamesServiceStore::moveAside(std::string_view problem) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = path_;
    aside += ".corrupt-" + std::to_string(n);
    // A rename may overwrite an existing target, so taken numbers are passed over: with 1 and 2
    // present, the file becomes .corrupt-3. On success path_ stays, and the next save writes a new
    // file under the original name.
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(path_, aside, ec);
    if (!ec) {
      engine::log::error("games service state " + path_.string() + ": " + std::string(problem) + "; kept as " +
                         aside.string() + ", starting afresh");
      return;
    }
    break;
  }
  engine::log::error("games service state " + path_.string() + ": " + std::string(problem) +
                     "; could not move it aside, starting afresh in memory");
  path_.clear();
}

bool GamesServiceStore::save(GamesServiceData data) {
  // Assigned before writing, so the new state holds even if the write fails. Only the failing save
  // returns false; later ones return true from memory.
  data_ = std::move(data);
  if (!persistent()) return true;
  std::string problem;
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  if (engine::replaceFile(path_, serialise(data_), problem)) return true;
  engine::log::error("games service state " + path_.string() + ": could not save (" + problem +
                     "); carrying on in memory");
  path_.clear();  // one error line, not one per report
  return false;
}

}  // namespace platform
