#pragma once
// What the game asks of the device: open an address in the browser or store, quit, the local
// date and time, and whether another app is installed. Addresses are checked against the
// schemes the game's configuration uses and are never passed through a shell.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class DeviceServices {
 public:
  using Clock = std::function<LocalDateTime()>;
  using Launcher = std::function<bool(const std::string& url)>;

  // allowedSchemes such as {"https", "market"}; launcher opens a checked address (null: record only).
  explicit DeviceServices(std::set<std::string> allowedSchemes = {"https"}, Launcher launcher = nullptr);

  // The longest address opened.
  static constexpr std::size_t kMaxUrlLength = 2048;

  // Opens the address if its scheme is allowed and it holds no control character and is not
  // too long; a refused address is logged with the reason and returns false.
  bool openUrl(std::string_view url);
  // Why the address would be refused ("scheme 'file' not allowed", "control character at
  // position 5", "longer than 2048 characters", "no scheme"); nullopt for one that opens.
  std::optional<std::string> refusal(std::string_view url) const { return addressProblem(url, allowedSchemes_); }
  // The same rule for any list of schemes: the start-up check of the data files uses it too.
  static std::optional<std::string> addressProblem(std::string_view url, const std::set<std::string>& allowedSchemes);
  const std::vector<std::string>& openedUrls() const { return opened_; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  LocalDateTime now() const;
  void setClock(Clock clock) { clock_ = std::move(clock); }  // tests and scripts fix the date

  bool isPackageInstalled(std::string_view package) const { return installed_.count(std::string(package)) > 0; }
  void setPackageInstalled(const std::string& package, bool installed);

  void setAllowedSchemes(std::set<std::string> schemes) { allowedSchemes_ = std::move(schemes); }
  static std::string schemeOf(std::string_view url);

  // Opens a URL with the desktop's opener program (xdg-open), without a shell.
  static bool launchWithDesktopOpener(const std::string& url);
  // Opens a URL with the given opener program, the address as its one argument. One opener runs
  // at a time: a press while the last one runs (for up to a few seconds) is refused with a log
  // line. The child is reaped as soon as it ends by a short-lived watcher thread; one still
  // running after those seconds (the opener became the browser) is no longer watched by a
  // thread and is reaped at a later press once it has ended.
  static bool launchWithOpener(const std::string& program, const std::string& url);

 private:
  std::set<std::string> allowedSchemes_;
  Launcher launcher_;
  Clock clock_;
  std::set<std::string> installed_;
  std::vector<std::string> opened_;
  bool quitRequested_ = false;
};

}  // namespace platform
