// The script runner on any text, against a fresh headless game each time: it never crashes, and
// either runs to the end (0, nothing on the error stream) or stops at a bad line with one
// "fuzz.txt:LINE: ..." message (2). Inputs that would simulate more than a few seconds are
// skipped: long waits are valid scripts, only slow.
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"
#include "fuzz_check.h"
#include "script_fuzz_scene.h"

namespace {

using engine::ScriptRunner;

constexpr double kFrameBudget = 600;

// The frames the script's wait and frames lines ask for, counting only values the runner takes.
double framesAsked(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  double frames = 0;
  while (std::getline(lines, line)) {
    ScriptRunner::Args args;
    try {
      args = ScriptRunner::split(line);
    } catch (const engine::ScriptError&) {
      continue;
    }
    if (args.size() != 2) continue;
    const char* begin = args[1].data();
    const char* end = begin + args[1].size();
    if (args[0] == "wait") {
      double s = 0;
      if (std::from_chars(begin, end, s).ptr == end && s >= 0 && s <= ScriptRunner::kMaxWaitSeconds)
        frames += s / engine::Harness::kFrame;
    } else if (args[0] == "frames") {
      int n = 0;
      if (std::from_chars(begin, end, n).ptr == end && n >= 0 && n <= ScriptRunner::kMaxFrames) frames += n;
    }
  }
  return frames;
}

int lineCount(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(fuzz::asText(data, size));
  if (framesAsked(script) > kFrameBudget) return -1;

  engine::Harness harness(fuzz::scriptFuzzScenes());
  harness.setTriggerSubjectTag(fuzz::kCarTag);
  fuzz::check(harness.load("Controls"), "the fuzz scene does not load");
  std::ostringstream out, err;
  ScriptRunner runner(harness, out, err);
  std::istringstream in(script);
  const int code = runner.run(in, "fuzz.txt");

  const std::string message = err.str();
  if (code == 0) {
    fuzz::check(message.empty(), "a script that ran to the end wrote an error", message);
    return 0;
  }
  fuzz::check(code == 2, "an exit code other than 0 and 2", std::to_string(code));
  fuzz::check(message.rfind("fuzz.txt:", 0) == 0 && message.back() == '\n' &&
                  message.find('\n') == message.size() - 1,
              "a script error is not one line naming the source", message);
  int line = 0;
  const char* digits = message.data() + 9;
  const auto [after, ec] = std::from_chars(digits, message.data() + message.size(), line);
  fuzz::check(ec == std::errc() && *after == ':' && after[1] == ' ' && line >= 1 && line <= lineCount(script),
              "a script error does not name a line of the script", message);
  return 0;
}
