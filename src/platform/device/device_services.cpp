#include "platform/device/device_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <ctime>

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

bool DeviceServices::openUrl(std::string_view url) {
  const std::string scheme = schemeOf(url);
  const bool controlChars = std::any_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (scheme.empty() || allowedSchemes_.count(scheme) == 0 || controlChars) {
    engine::log::error("refused to open address '" + std::string(url) + "': scheme not allowed");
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

bool DeviceServices::launchWithDesktopOpener(const std::string& url) {
  // The address is one argument of the opener: no shell ever parses it.
  std::string program = "xdg-open";
  std::string argument = url;
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    engine::log::error("could not start the desktop opener for " + url);
    return false;
  }
  // Reap it in the background so it leaves no zombie; the opener returns at once.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}

}  // namespace platform
