/*
 * Keeps one encoded ghost per family and level, in a file or, without a folder, in a map. Both
 * hold the same bytes, so either way a ghost passes decodeGhost's checks when it is read. offer
 * decodes the current holder again before it decides, rather than trusting an earlier load.
 */
#include "game/level/ghost_store.h"

#include <cstdio>

#include "engine/core/file_replace.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/core/save_folder.h"
#include "engine/core/world.h"

namespace game {
namespace {
// Room to spare: the largest ghost the decoder accepts, with 864000 samples and 1000 splits, takes
// about 24 million bytes.
constexpr std::uintmax_t kMaxGhostBytes = 64u * 1024u * 1024u;
}

GhostStore& GhostStore::of(engine::World& world) {
  if (GhostStore* store = world.service<GhostStore>()) return *store;
  const engine::SaveFolder* folder = world.service<engine::SaveFolder>();
  // The folder is read once, when the store is made; without a save folder the path is empty,
  // which selects memory.
  world.setService(std::make_shared<GhostStore>(folder != nullptr ? folder->path : std::filesystem::path{}));
  return *world.service<GhostStore>();
}

std::string GhostStore::fileName(profile::LevelFamily family, int level) {
  char number[16];
  // File numbers start at 1 with two digits: level index 0 gives 01, index 14 gives 15.
  std::snprintf(number, sizeof number, "%02d", level + 1);
  return std::string("ghost_") + (family == profile::LevelFamily::Racing ? "racing_" : "stunt_") + number + ".bin";
}

std::optional<GhostRun> GhostStore::load(profile::LevelFamily family, int level, std::uint64_t levelHash) {
  std::string bytes;
  std::string where = fileName(family, level);
  if (folder_.empty()) {
    const auto it = memory_.find({static_cast<int>(family), level});
    if (it == memory_.end()) return std::nullopt;  // nothing recorded this session: not a fault
    bytes = it->second;
  } else {
    const std::filesystem::path path = folder_ / where;
    where = path.string();
    std::error_code ec;
    // With an error code the check does not throw; a failed check reads as no ghost yet.
    if (!std::filesystem::exists(path, ec)) {
      engine::log::info("no ghost for this level yet ('" + where + "')");
      return std::nullopt;
    }
    std::string problem;
    auto read = engine::readRegularFile(path, kMaxGhostBytes, problem);
    if (!read) {
      engine::log::info("ghost '" + where + "' ignored: " + problem);
      return std::nullopt;
    }
    bytes = std::move(*read);
  }
  std::string problem;
  auto run = decodeGhost(bytes, levelHash, problem);
  if (!run) engine::log::info("ghost '" + where + "' ignored: " + problem);
  return run;
}

bool GhostStore::offer(profile::LevelFamily family, int level, std::uint64_t levelHash, GhostRun run) {
  // Too fast to be a real run: it would stand for ever.
  if (run.track.empty() || !(run.finishSeconds >= kGhostShortestFinishSeconds)) return false;
  if (folder_.empty()) {
    // Creates an empty slot for a new level; empty means no ghost yet, and the slot is filled
    // below.
    auto& slot = memory_[{static_cast<int>(family), level}];
    std::string ignored;
    if (!slot.empty())
      if (auto best = decodeGhost(slot, levelHash, ignored); best && best->finishSeconds <= run.finishSeconds)
        return false;
    slot = encodeGhost(run, levelHash);
    return true;
  }
  const std::filesystem::path path = folder_ / fileName(family, level);
  std::string problem;
  if (auto read = engine::readRegularFile(path, kMaxGhostBytes, problem))
    if (auto best = decodeGhost(*read, levelHash, problem); best && best->finishSeconds <= run.finishSeconds)
      return false;
  std::string error;
  if (!engine::replaceFile(path, encodeGhost(run, levelHash), error)) {
    engine::log::error("best run not kept: " + error);
    return false;
  }
  return true;
}

}  // namespace game
