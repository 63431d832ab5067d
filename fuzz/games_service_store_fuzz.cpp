// The games service's saved state on any file: opening never fails; a file it cannot use is
// moved aside whole and a fresh state starts; a state it reads saves and reads back the same.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_check.h"
#include "platform/games_service/games_service_store.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own in memory where there is one, removed when the run ends.
struct ScratchFolder {
  ScratchFolder() {
    const fs::path shm("/dev/shm");
    std::error_code ec;
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    path = base / ("skyramp_fuzz_games_service_" + std::to_string(::getpid()));
    fs::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool same(const platform::GamesServiceData& a, const platform::GamesServiceData& b) {
  return a.authorised == b.authorised && a.achievementPercent == b.achievementPercent && a.bestScores == b.bestScores;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder scratch;
  const fs::path& folder = scratch.path;
  const std::string bytes(fuzz::asText(data, size));
  for (const auto& old : fs::directory_iterator(folder)) fs::remove_all(old.path());
  const fs::path file = folder / "games_service.json";
  std::ofstream(file, std::ios::binary) << bytes;

  platform::GamesServiceStore store(file);
  std::size_t files = 0;
  fs::path aside;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ++files;
    if (entry.path() != file) aside = entry.path();
  }
  fuzz::check(files == 1, "opening left other than one file behind");
  if (!aside.empty()) {
    fuzz::check(readAll(aside) == bytes, "a file moved aside is not the file that was there");
    fuzz::check(same(store.data(), platform::GamesServiceData{}), "a file moved aside left some of its state");
    return 0;
  }
  fuzz::check(store.persistent(), "a readable state file fell back to memory");
  for (const auto& [id, percent] : store.data().achievementPercent)
    fuzz::check(std::isfinite(percent), "an achievement's progress is not a number", id);
  const platform::GamesServiceData read = store.data();
  fuzz::check(store.save(read), "a state that was read cannot be saved");
  const platform::GamesServiceStore again(file);
  fuzz::check(same(again.data(), read), "a saved state reads back different");
  return 0;
}
