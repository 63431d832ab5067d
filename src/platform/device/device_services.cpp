#include "platform/device/device_services.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <optional>
#include <thread>

#include "engine/core/log.h"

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

std::optional<std::string> DeviceServices::addressProblem(std::string_view url,
                                                         const std::set<std::string>& allowedSchemes) {
  if (url.size() > kMaxUrlLength) return "longer than " + std::to_string(kMaxUrlLength) + " characters";
  const auto control = std::find_if(url.begin(), url.end(), [](char c) {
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
  opened_.emplace_back(url);
  engine::log::info("open address " + std::string(url));
  return launcher_ ? launcher_(std::string(url)) : true;
}

LocalDateTime DeviceServices::now() const {
  if (clock_) return clock_();
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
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

bool DeviceServices::launchWithOpener(const std::string& program, const std::string& url) {
  // The address is one argument of the opener: no shell ever parses it.
  std::string name = program;
  std::string argument = url;
  std::vector<char*> argv{name.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    engine::log::error("could not start the opener " + program + " for " + url);
    return false;
  }
  // The opener usually returns at once, but may not: waiting on a thread of its own keeps the
  // frame loop free and reaps the child whenever it ends.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

#endif

}  // namespace platform
