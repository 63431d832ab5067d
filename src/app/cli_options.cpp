/*
 * Turns the argument list into a set of options or one error message, and supplies the help and
 * version texts. The parser walks the list once from left to right and looks each word up in two
 * tables of small functions that write into a local options object; the one option with two values
 * is handled between the lookups. The first bad word ends the parse, and the options reach the
 * result only once the whole list has been accepted. The help text is written by hand rather than
 * built from the tables, so a new option has to be added in both places.
 */
#include "app/cli_options.h"

#include <charconv>
#include <functional>
#include <map>

#include "app/game_version.h"

namespace app {
namespace {

// Accepts a number only when it is the whole text, with no leading space or plus sign. On a
// refusal, out may already hold the digits read so far, so callers must not use it after false.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // For "12x" the conversion succeeds but ptr stops at the x, so the text is refused; an empty
  // text or a number too large for T fails through ec instead.
  return ec == std::errc() && ptr == end;
}

}  // namespace

// One literal joined from adjacent strings, so each printed line needs its own newline and a stray
// comma or semicolon would break the chain.
std::string usageText() {
  return "usage: skyramp [options]\n"
         "  --headless            no window, no GL, no sound device; a simulated clock\n"
         "  --script FILE         run a line-based script (- reads standard input)\n"
         "  --profile PATH        the saved profile file, or :memory:\n"
         "  --seed N              seed of the random source, to replay a run\n"
         "  --autoplay            the autopilot drives the selected level\n"
         "  --scene NAME          start in this scene\n"
         "  --assets DIR          read the data files (levels, cars, settings) from DIR\n"
         "  --screenshot PATH     write a PNG after --screenshot-delay seconds (default 3), then quit\n"
         "  --screenshot-delay S\n"
         "  --screenshot-dir DIR  folder for relative screenshot paths (also the script's)\n"
         "  --duration S          quit after S seconds\n"
         "  --size W H            window size for this run (default: the settings file's, 1280 720)\n"
         "  --fullscreen          full screen for this run\n"
         "  --windowed            in a window for this run\n"
         "  --settings PATH       the settings file (default $XDG_CONFIG_HOME/skyramp/settings.ini;\n"
         "                        with --profile, settings stay in memory unless this is given)\n"
         "  --draw-every N        in the window, draw one frame in N (screenshots still draw)\n"
         "  --verbose             every log line on stderr too (info and debug)\n"
         "  --quiet               only errors on stderr\n"
         "  --version             print the name and version\n"
         "  --help                print this help\n"
         "\n"
         "exit codes:\n"
         "  0  done\n"
         "  1  a screenshot could not be written\n"
         "  2  a bad command line, a script error or a scene that cannot be loaded\n"
         "  3  a data file is missing or broken\n"
         "  4  the profile is in use by another running game\n"
         "  5  the profile cannot be locked, so it is left untouched\n"
         "  130  interrupted (SIGINT, or the window closed under a script); the profile is saved\n"
         "  143  stopped by SIGTERM; the profile is saved\n"
         "\n"
         "files:\n"
         "  $XDG_DATA_HOME/skyramp/profile.db          the saved game (default ~/.local/share/skyramp/)\n"
         "  $XDG_DATA_HOME/skyramp/games_service.json  achievements and scores, beside the profile\n"
         "  $XDG_DATA_HOME/skyramp/ghost_*.bin         each level's best run, beside the profile\n"
         "  $XDG_CONFIG_HOME/skyramp/settings.ini      display, graphics details, menu size and controls\n"
         "                                             (default ~/.config/skyramp/)\n"
         "  $XDG_STATE_HOME/skyramp/skyramp.log        this run's log, the two before it as .1 and .2\n"
         "                                             (default ~/.local/state/skyramp/; none with\n"
         "                                             --profile :memory:)\n"
         "  PREFIX/share/skyramp/                      the data files (levels, cars, settings), read only\n"
         "\n"
         "environment:\n"
         "  HOME, XDG_DATA_HOME, XDG_STATE_HOME,       where the files above are kept\n"
         "  XDG_CONFIG_HOME\n"
         "  SKYRAMP_FONT_DIR                           a folder searched before fontconfig for the UI's fonts\n"
         "  DISPLAY, WAYLAND_DISPLAY                   the display the window opens on\n"
         "  SDL_VIDEODRIVER, SDL_AUDIODRIVER           SDL's video and sound drivers\n";
}

// Making the first operand a std::string turns each + after it into string concatenation.
std::string versionText() { return std::string(kGameName) + " " + kGameVersion + "\n"; }

// Expects the arguments without the program name, since the walk starts at index 0 and would
// refuse that name as an unknown option. An empty list gives the defaults. A repeated option
// overwrites the earlier one, so --fullscreen followed by --windowed ends up windowed.
CliResult parseCommandLine(const std::vector<std::string>& args) {
  CliOptions o;
  CliResult result;
  // Hands back a copy of the result with only the error filled in, so whatever was parsed before
  // the bad word is dropped.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  // Flags without a value, then options with one: tables, not a chain of ifs.
  const std::map<std::string, std::function<void()>> flags{
      {"--headless", [&] { o.headless = true; }},
      {"--autoplay", [&] { o.autoplay = true; }},
      {"--help", [&] { o.help = true; }},
      {"-h", [&] { o.help = true; }},
      {"--version", [&] { o.version = true; }},
      {"--fullscreen", [&] { o.fullscreen = true; }},
      {"--windowed", [&] { o.fullscreen = false; }},
      {"--verbose", [&] { o.verbose = true; }},
      {"-v", [&] { o.verbose = true; }},
      {"--quiet", [&] { o.quiet = true; }},
      {"-q", [&] { o.quiet = true; }},
  };
  // Each function stores its value and returns whether it is acceptable; false becomes the shared
  // "bad value" message in the loop. Storing before checking does no harm, because a refusal
  // discards all of o. The seed also sets seedGiven, so a seed equal to the default can still be
  // told from none.
  const std::map<std::string, std::function<bool(const std::string&)>> valued{
      {"--script", [&](const std::string& v) { o.script = v; return !v.empty(); }},
      {"--profile", [&](const std::string& v) { o.profile = v; return !v.empty(); }},
      {"--seed", [&](const std::string& v) { o.seedGiven = true; return parseNumber(v, o.seed); }},
      {"--screenshot", [&](const std::string& v) { o.screenshot = v; return !v.empty(); }},
      {"--screenshot-delay", [&](const std::string& v) { return parseNumber(v, o.screenshotDelay) && o.screenshotDelay >= 0; }},
      {"--screenshot-dir", [&](const std::string& v) { o.screenshotDir = v; return !v.empty(); }},
      {"--draw-every", [&](const std::string& v) { return parseNumber(v, o.drawEvery) && o.drawEvery >= 1; }},
      {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
      {"--assets", [&](const std::string& v) { o.assets = v; return !v.empty(); }},
      {"--settings", [&](const std::string& v) { o.settings = v; return !v.empty(); }},
      {"--duration", [&](const std::string& v) { return parseNumber(v, o.duration) && o.duration >= 0; }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      f->second();
      continue;
    }
    if (a == "--size") {
      // The count is tested first because it guards the two reads after it. With "--size 800 600"
      // as the whole list, i is 0 and 2 >= 3 is false, so both values are read. The limits
      // themselves, 64 and 8192, are accepted.
      if (i + 2 >= args.size() || !parseNumber(args[i + 1], o.width) || !parseNumber(args[i + 2], o.height) ||
          o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
        return fail("--size needs a width and a height between 64 and 8192");
      o.sizeGiven = true;
      // Steps onto the height; the loop's own increment then moves past it.
      i += 2;
      continue;
    }
    if (auto v = valued.find(a); v != valued.end()) {
      if (i + 1 >= args.size()) return fail(a + " needs a value");
      // The next word is taken as the value whatever it looks like, so "--script --headless" names
      // a script called --headless, and "-" can stand for standard input. The increment happens in
      // the condition, so args[i] in the message is already the value.
      if (!v->second(args[++i])) return fail("bad value for " + a + ": '" + args[i] + "'");
      continue;
    }
    return fail("unknown option '" + a + "'");
  }
  // Checked after the walk, so the clash is found whichever of the two came first.
  if (o.verbose && o.quiet) return fail("--verbose and --quiet cannot be combined");
  result.options = o;
  return result;
}

}  // namespace app
