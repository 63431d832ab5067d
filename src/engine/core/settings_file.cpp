/*
 * Turns settings text into entries and problem lines, and entries back into text. The parser takes
 * one line at a time and either stores an entry or records a problem and goes on, so a bad line
 * does not lose the rest.
 */
#include "engine/core/settings_file.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
  // Counting '\r' as space lets files with CRLF line ends parse the same.
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

bool validKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
      return false;
  return true;
}

}  // namespace

SettingsText parseSettings(std::string_view text, std::string_view fileName) {
  SettingsText out;
  std::map<std::string, std::size_t, std::less<>> seen;  // key -> index in entries
  const auto problem = [&](int line, const std::string& what) {
    out.problems.push_back(std::string(fileName) + ":" + std::to_string(line) + ": " + what);
  };
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // A last line without '\n' gives npos: substr above took all that was left, and the empty view
    // ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    // The first '=' splits the line, so "a = b=c" gives key "a" and value "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problem(lineNumber, "no '=' in the line");
      continue;
    }
    const std::string_view key = trim(line.substr(0, eq));
    if (!validKey(key)) {
      problem(lineNumber, key.empty() ? std::string("no key before '='") : "bad key '" + std::string(key) + "'");
      continue;
    }
    SettingsEntry entry{std::string(key), std::string(trim(line.substr(eq + 1))), lineNumber};
    if (auto it = seen.find(key); it != seen.end()) {
      SettingsEntry& earlier = out.entries[it->second];
      problem(earlier.line, "'" + earlier.key + "' is set again on line " + std::to_string(lineNumber) +
                                "; the later value counts");
      earlier = std::move(entry);
      continue;
    }
    // The size before the push is the new entry's index; an index stays good when the vector
    // reallocates.
    seen.emplace(entry.key, out.entries.size());
    out.entries.push_back(std::move(entry));
  }
  return out;
}

std::string formatSettings(const std::vector<SettingsEntry>& entries, std::string_view header) {
  std::string out;
  std::string_view rest = header;
  // Each header line gets its own "# ", so the parser skips it; an empty header adds nothing.
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    out += "# ";
    out += rest.substr(0, end);
    out += '\n';
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  for (const SettingsEntry& e : entries) out += e.key + " = " + e.value + "\n";
  return out;
}

std::filesystem::path defaultSettingsPath() {
  namespace fs = std::filesystem;
  const auto absolute = [](const char* name, fs::path& out) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return false;
    out = value;
    // A relative value is still left in out, so dir counts only after true.
    return out.is_absolute();
  };
  fs::path dir;
  if (absolute("XDG_CONFIG_HOME", dir)) return dir / "skyramp" / "settings.ini";
  if (absolute("HOME", dir)) return dir / ".config" / "skyramp" / "settings.ini";
  return fs::path("skyramp") / "settings.ini";
}

}  // namespace engine
