#pragma once
// Windowed UI tests need a display. Without one the test runs itself again under xvfb-run
// (Mesa's software GL), so plain `ctest` covers it; in sanitizer builds the child keeps every
// check but the leak report, since the software GL driver holds allocations until exit in
// libraries it has unloaded by then. Include from one test file of the executable only.
//
//   TEST(Window, Draws) { SKYRAMP_NEEDS_DISPLAY("1280x720x24"); ... }
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// SDL's video start-up opens D-Bus, which keeps its connection data for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libLLVM\n"; }
#endif

namespace test_support {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

enum class DisplayRoute { Here, HandedToChild, Unavailable };

inline bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// screen: the virtual screen xvfb-run starts, large enough for the test's window ("WxHxDEPTH").
inline DisplayRoute routeToDisplay(const std::string& screen) {
  if (std::getenv("SKYRAMP_GL_CHILD")) {
    if (haveDisplay()) return DisplayRoute::Here;
    ADD_FAILURE() << "the GL test child was started without a display";
    return DisplayRoute::HandedToChild;
  }
  if (haveDisplay() && !kSanitized) return DisplayRoute::Here;
  const bool needXvfb = !haveDisplay();
  if (needXvfb && std::system("command -v xvfb-run > /dev/null 2>&1") != 0) return DisplayRoute::Unavailable;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string command = "SKYRAMP_GL_CHILD=1 ";
  if (kSanitized) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    command += "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' ";
  }
  if (needXvfb) command += "xvfb-run -a -s '-screen 0 " + screen + "' ";
  command += "'" + self + "' --gtest_filter=" + info->test_suite_name() + "." + info->name();
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << command;
  return DisplayRoute::HandedToChild;
}

// Where screenshots go: $SKYRAMP_SCREENSHOT_DIR when set (to look at them), else the temp dir.
inline std::string screenshotDir() {
  const char* dir = std::getenv("SKYRAMP_SCREENSHOT_DIR");
  return dir ? std::string(dir) + "/" : ::testing::TempDir();
}

}  // namespace test_support

#define SKYRAMP_NEEDS_DISPLAY(screen)                                                                      \
  do {                                                                                                     \
    const ::test_support::DisplayRoute route = ::test_support::routeToDisplay(screen);                     \
    if (route == ::test_support::DisplayRoute::Unavailable) GTEST_SKIP() << "no display and no xvfb-run"; \
    if (route == ::test_support::DisplayRoute::HandedToChild) return;                                      \
  } while (false)
