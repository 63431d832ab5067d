#pragma once
// Plain log lines, info and error, to standard error; a capture sink lets tests read them.
// A line is always one line: control characters in it (a newline in an address from a data
// file, say) are written escaped, as \n, \r, \t or \xNN, so no logged value can forge a line.
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

struct Line {
  bool error = false;
  std::string text;
};

// text with its control characters escaped as above.
std::string escapeControls(std::string_view text);

void info(std::string_view text);
void error(std::string_view text);

// While alive, every line is also recorded here (innermost sink wins); echo to stderr stays on
// unless quiet is set.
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
  friend void write(bool isError, std::string_view text);
  std::vector<Line> lines_;
  CaptureSink* previous_ = nullptr;
  bool quiet_ = true;
};

}  // namespace engine::log
