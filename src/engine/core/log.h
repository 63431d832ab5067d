#pragma once
// Log lines at four levels. Every line reaches the capture sinks (tests, the script's `log`
// command); standard error shows warnings and errors unless told otherwise, and a log file (see
// log_file.h) keeps info and above. A line is always one line: control characters in it (a
// newline in an address from a data file, say) are written escaped, as \n, \r, \t or \xNN, so
// no logged value can forge a line.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

// Most severe first: a threshold lets through its own level and those above it.
enum class Level { Error, Warning, Info, Debug };

struct Line {
  bool error = false;  // level == Level::Error, kept for the many readers that only ask that
  std::string text;
  Level level = Level::Info;
};

// "error", "warning", "info", "debug".
std::string_view levelName(Level level);
// The level a name gives, for the command line; nullopt for anything else.
std::optional<Level> levelNamed(std::string_view name);

// text with its control characters escaped as above.
std::string escapeControls(std::string_view text);

void error(std::string_view text);
void warning(std::string_view text);
void info(std::string_view text);
// Chatter a player never needs: it shows only with --verbose (and in the capture sinks).
void debug(std::string_view text);
void write(Level level, std::string_view text);

// The least severe level echoed to standard error (Warning unless set).
void setStderrLevel(Level level);
Level stderrLevel();

// While alive, lines at or above the level are also appended to the open file, each with its
// local time and level, until maxBytes are written: a runaway loop of lines cannot fill the
// player's disk. The file stays the caller's; one sink at a time (a new one replaces the last).
class FileSink {
 public:
  FileSink(std::FILE* file, Level level, size_t maxBytes);
  ~FileSink();
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

 private:
  std::FILE* file_;
};

// While alive, every line is also recorded here (innermost sink wins); the echo to standard
// error follows its level unless quiet is set.
class CaptureSink {
 public:
  explicit CaptureSink(bool quiet = true);
  ~CaptureSink();
  CaptureSink(const CaptureSink&) = delete;
  CaptureSink& operator=(const CaptureSink&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // Hands over the lines recorded so far and starts afresh.
  std::vector<Line> take();
  bool contains(std::string_view fragment) const;
  int errorCount() const;

 private:
  friend void write(Level level, std::string_view text);
  std::vector<Line> lines_;
  CaptureSink* previous_ = nullptr;
  bool quiet_ = true;
};

}  // namespace engine::log
