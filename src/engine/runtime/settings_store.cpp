/*
 * Reads the settings file once at construction, then rebuilds its whole text from memory whenever
 * something has to be saved. Entries the reader did not know stay in unknown_ and go back into the
 * text, so a rewrite does not drop them. written_ remembers the last text read or successfully
 * written, and save compares against it.
 */
#include "engine/runtime/settings_store.h"

#include <system_error>

#include "engine/core/file_replace.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxSettingsBytes = 256u << 10;

constexpr std::string_view kHeader =
    "Skyramp settings: the display, graphics details, menu size and controls.\n"
    "The game writes this file when a setting changes; your progress is kept in the profile.\n"
    "A line the game does not understand is reported once and ignored.";

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path path, InputBindings* bindings)
    : path_(std::move(path)), bindings_(bindings) {
  if (path_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::string problem;
  const std::optional<std::string> text = readRegularFile(path_, kMaxSettingsBytes, problem);
  if (!text) {
    log::warning("settings " + path_.string() + ": " + problem + "; using the defaults");
    return;
  }
  written_ = *text;
  const std::string name = path_.string();
  ReadSettings read = readSettings(parseSettings(*text, name), name, bindings_);
  settings_ = read.settings;
  unknown_ = std::move(read.unknown);
  for (const std::string& p : read.problems) log::warning("settings " + p);
}

void SettingsStore::change(const std::function<void(PlayerSettings&)>& edit) {
  // This copy decides whether the edit changed anything and gives the listeners the old values.
  const PlayerSettings before = settings_;
  edit(settings_);
  if (settings_ == before) return;
  // Listeners run before the save, so the file text is built after they have reacted. A listener
  // must not call addListener here: growing the vector would invalidate this loop.
  for (const Listener& l : listeners_) l(settings_, before);
  save();
}

std::string SettingsStore::fileText() const {
  std::vector<SettingsEntry> entries = settingsEntries(settings_, bindings_);
  entries.insert(entries.end(), unknown_.begin(), unknown_.end());
  return formatSettings(entries, kHeader);
}

void SettingsStore::save() {
  if (path_.empty()) return;
  std::string text = fileText();
  if (text == written_) return;
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  std::string error;
  if (!replaceFile(path_, text, error)) {
    log::error("settings not saved: " + error);
    return;
  }
  // Updated only after a successful replace, so after a failure the next save still sees a
  // difference and tries again.
  written_ = std::move(text);
}

}  // namespace engine
