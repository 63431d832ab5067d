// Opening addresses: what is refused and why, and that no opener is left behind as a zombie.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "platform/device/device_services.h"

namespace {

using platform::DeviceServices;

TEST(DeviceServices, ARefusedAddressNamesTheRealReasonOnOneLine) {
  struct Case {
    std::string url;
    const char* reason;
  };
  const Case cases[] = {
      {"file:///etc/passwd", "scheme 'file' not allowed"},
      {"no scheme at all", "no scheme"},
      {"https://example.org/\nerror: forged line", "control character at position 20"},
      {"https://example.org/\tx", "control character at position 20"},
      {"https://example.org/" + std::string(3000, 'a'), "longer than 2048 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    DeviceServices device({"https"});
    const engine::log::CaptureSink log;
    EXPECT_FALSE(device.openUrl(c.url));
    EXPECT_TRUE(device.openedUrls().empty());
    ASSERT_EQ(log.errorCount(), 1);
    const std::string& line = log.lines()[0].text;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
  const engine::log::CaptureSink log;
  DeviceServices device({"https"});
  EXPECT_FALSE(device.openUrl("https://example.org/\nerror: forged line"));
  EXPECT_NE(log.lines()[0].text.find("example.org/\\nerror: forged line'"), std::string::npos) << log.lines()[0].text;
}

// The children of this process: all of them, or only those that ended but were never waited for.
int children(bool zombiesOnly) {
  int zombies = 0;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid ...: comm may hold spaces, so read after the last ')'.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || close + 4 > line.size()) continue;
    const char state = line[close + 2];
    const std::string rest = line.substr(close + 4);
    const std::string ppid = rest.substr(0, rest.find(' '));
    if (ppid == self && (!zombiesOnly || state == 'Z')) ++zombies;
  }
  return zombies;
}

TEST(DeviceServices, EveryOpenerIsReapedSoNoZombieStays) {
  DeviceServices device({"https"}, [](const std::string& url) { return DeviceServices::launchWithOpener("true", url); });
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(device.openUrl("https://example.org/" + std::to_string(i)));
  // The openers end at once; give them and their reapers a few seconds to be gone entirely. A
  // child left unreaped stays a zombie for good.
  for (int i = 0; i < 500 && children(false) > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(children(true), 0);
  EXPECT_EQ(children(false), 0);
}

TEST(DeviceServices, AnOpenerThatCannotStartIsLoggedAndReported) {
  const engine::log::CaptureSink log;
  EXPECT_FALSE(DeviceServices::launchWithOpener("no-such-opener-program", "https://example.org/"));
  EXPECT_EQ(log.errorCount(), 1);
}

// An opener that never returns, pressed again and again: the presses while it runs are refused
// with a line each, no thread is left per press, and once it ends the next press opens again.
TEST(DeviceServices, OneOpenerRunsAtATimeAndNoThreadStaysPerPress) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("skyramp-opener-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path opener = dir / "opener";
  const std::filesystem::path done = dir / "done";
  std::ofstream(opener) << "#!/bin/sh\nwhile [ ! -e '" << done.string() << "' ]; do sleep 0.02; done\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const auto threads = [] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
  };
  const std::size_t before = threads();
  const engine::log::CaptureSink log;
  EXPECT_TRUE(DeviceServices::launchWithOpener(opener.string(), "https://example.org/0"));
  for (int i = 1; i < 21; ++i) EXPECT_FALSE(DeviceServices::launchWithOpener(opener.string(), "https://example.org/"));
  EXPECT_EQ(log.errorCount(), 20);
  EXPECT_TRUE(log.contains("still running"));
  EXPECT_EQ(children(false), 1);
  EXPECT_LE(threads(), before + 1) << "one watcher at most";
  // Once it has ended (reaped already, or a zombie if its watcher gave up first), the next press
  // opens again and nothing is left behind.
  std::ofstream(done) << "";
  for (int i = 0; i < 500 && children(false) > children(true); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(DeviceServices::launchWithOpener(opener.string(), "https://example.org/again"));
  for (int i = 0; i < 500 && children(false) > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(children(false), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace

