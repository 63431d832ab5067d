#include "platform/device/device_services.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <chrono>
#include <mutex>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/log.h"

// POSIX leaves this declaration to the program; it is handed to the opener so that it inherits the
// game's environment.
extern char** environ;

namespace platform {

DeviceServices::DeviceServices(std::set<std::string> allowedSchemes, Launcher launcher)
    : allowedSchemes_(std::move(allowedSchemes)), launcher_(std::move(launcher)) {}

std::string DeviceServices::schemeOf(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  const bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                     std::all_of(scheme.begin(), scheme.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
                     });
  if (!valid) return {};
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return scheme;
}

// Length is tested first, which bounds the scans that follow. The scheme is lower-cased before the
// lookup, so entries in allowedSchemes must be lower case to match.
std::optional<std::string> DeviceServices::addressProblem(std::string_view url,
                                                         const std::set<std::string>& allowedSchemes) {
  if (url.size() > kMaxUrlLength) return "longer than " + std::to_string(kMaxUrlLength) + " characters";
  const auto control = std::find_if(url.begin(), url.end(), [](char c) {
    // The cast matters where char is signed: bytes of UTF-8 text would be negative and count as
    // control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (control != url.end())
    return "control character at position " + std::to_string(control - url.begin());
  const std::string scheme = schemeOf(url);
  if (scheme.empty()) return std::string("no scheme");
  if (allowedSchemes.count(scheme) == 0) return "scheme '" + scheme + "' not allowed";
  return std::nullopt;
}

bool DeviceServices::openUrl(std::string_view url) {
  if (const std::optional<std::string> why = refusal(url)) {
    // A refused address can be anything: the log shows its start, escaped (engine::log).
    constexpr std::size_t kShown = 200;
    const std::string shown = url.size() > kShown ? std::string(url.substr(0, kShown)) + "..." : std::string(url);
    engine::log::error("refused to open address '" + shown + "': " + *why);
    return false;
  }
  // Recorded before the launcher runs, so openedUrls also holds addresses whose launch then
  // failed.
  opened_.emplace_back(url);
  engine::log::info("open address " + std::string(url));
  return launcher_ ? launcher_(std::string(url)) : true;
}

LocalDateTime DeviceServices::now() const {
  if (clock_) return clock_();
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void DeviceServices::setPackageInstalled(const std::string& package, bool installed) {
  if (installed) {
    installed_.insert(package);
  } else {
    installed_.erase(package);
  }
}

#ifdef __EMSCRIPTEN__
// In the browser an address opens in a new tab, cut off from this page; there are no programs.
bool DeviceServices::launchWithDesktopOpener(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}

bool DeviceServices::launchWithOpener(const std::string& program, const std::string& url) {
  engine::log::error("a browser cannot start the opener " + program + " for " + url);
  return false;
}
#else
bool DeviceServices::launchWithDesktopOpener(const std::string& url) { return launchWithOpener("xdg-open", url); }

namespace {

// The openers this process started and has not reaped. One runs at a time; one that is still
// running after kOpenerBusy (a browser the opener became) is no longer watched by a thread of
// its own and is reaped when it is found ended at a later press. Never destroyed: a watcher may
// still be polling as the process ends.
struct Openers {
  static constexpr auto kBusy = std::chrono::seconds(3);
  static constexpr auto kQuickEnd = std::chrono::milliseconds(250);  // an opener that hands on ends sooner
  static constexpr std::size_t kMaxLingering = 4;

  std::mutex mutex;
  pid_t current = -1;
  std::chrono::steady_clock::time_point started;
  std::vector<pid_t> lingering;

  static Openers& instance() {
    static Openers* openers = new Openers;
    return *openers;
  }

  // True when the child has ended (and is reaped now) or is not ours.
  static bool reaped(pid_t pid) {
    int status = 0;
    pid_t r = 0;
    while ((r = waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    return r != 0;
  }

  // Under the lock: forgets every opener that has ended.
  void reapEnded() {
    if (current >= 0 && reaped(current)) current = -1;
    lingering.erase(std::remove_if(lingering.begin(), lingering.end(), reaped), lingering.end());
  }
};

// Reaps the opener as soon as it ends, for at most kBusy; after that it is left to reapEnded.
void watchOpener(pid_t pid) {
  std::thread([pid] {
    Openers& openers = Openers::instance();
    const auto until = std::chrono::steady_clock::now() + Openers::kBusy;
    while (std::chrono::steady_clock::now() < until) {
      {
        const std::lock_guard lock(openers.mutex);
        if (openers.current != pid) return;  // reaped by a press meanwhile
        if (Openers::reaped(pid)) {
          openers.current = -1;
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }).detach();
}

}  // namespace

bool DeviceServices::launchWithOpener(const std::string& program, const std::string& url) {
  Openers& openers = Openers::instance();
  const std::lock_guard lock(openers.mutex);
  openers.reapEnded();
  // An opener usually hands the address on and ends within milliseconds: a quick second press
  // waits that long for it rather than being refused. One that has run longer than that is not
  // about to end, so a press then is answered at once instead of holding the frame.
  const bool justStarted =
      openers.current >= 0 && std::chrono::steady_clock::now() - openers.started < Openers::kQuickEnd;
  for (int i = 0; justStarted && i < 20 && openers.current >= 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (Openers::reaped(openers.current)) openers.current = -1;
  }
  const auto now = std::chrono::steady_clock::now();
  if (openers.current >= 0) {
    if (now - openers.started < Openers::kBusy || openers.lingering.size() >= Openers::kMaxLingering) {
      engine::log::error("not opening " + url + ": the opener started for the last address is still running");
      return false;
    }
    openers.lingering.push_back(openers.current);
    openers.current = -1;
  }
  // The address is one argument of the opener: no shell ever parses it.
  std::string name = program;
  std::string argument = url;
  std::vector<char*> argv{name.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    engine::log::error("could not start the opener " + program + " for " + url);
    return false;
  }
  openers.current = pid;
  openers.started = now;
  watchOpener(pid);
  return true;
}

#endif

}  // namespace platform
