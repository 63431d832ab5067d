#pragma once
// Runs a line-based script against a Harness: one command a line, '#' starts a comment. Queries
// print one line each, "NAME: VALUE"; an object or key that does not exist prints "NAME: missing".
// An unknown command or a bad argument stops the run with a message naming the line (exit 2).
// The app adds its own commands (screenshot, autoplay, ...) with addCommand.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rect.h"

namespace engine {

class Harness;

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptRunner {
 public:
  using Args = std::vector<std::string>;
  // A handler throws ScriptError for a bad argument.
  using Handler = std::function<void(const Args& args, std::ostream& out)>;

  // The most one wait or frames line may ask for: a day. More is a slip of the keyboard that
  // would hold the run for hours.
  static constexpr double kMaxWaitSeconds = 24 * 3600;
  static constexpr int kMaxFrames = 24 * 3600 * 60;

  ScriptRunner(Harness& harness, std::ostream& out, std::ostream& err);

  void addCommand(std::string name, std::string usage, Handler handler);
  // Returns the process exit code: 0, or 2 for a script error. Stops before the next line, with
  // 0, once the harness is stopped (a signal, the window closed): the caller tells which.
  int run(std::istream& script, std::string_view sourceName);
  int runLine(const std::string& line, int lineNumber, std::string_view sourceName);

  // Splits on spaces; "double quotes" keep spaces inside one argument.
  static Args split(const std::string& line);
  // Shortest text that reads back as the same float.
  static std::string formatFloat(float value);
  // "rect X Y W H", whole pixels: how `rect` and the commands built on it print a rectangle.
  static std::string rectText(const Rect& r);

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  void addBuiltins();

  Harness& harness_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine
