// The windowed game draws a level: a screenshot taken by script under a real (or virtual)
// display shows sky, road and the car.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/png_io.h"

namespace {

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

struct Region {
  int x0, y0, x1, y1;  // pixels, top-left origin as the PNG stores them
};

template <class Pred>
int countPixels(const engine::Bitmap& b, Region r, Pred pred) {
  int n = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      const engine::Pixel p = b.at(x, y);
      if (pred(p.r, p.g, p.b)) ++n;
    }
  return n;
}

TEST(LevelScreenshotTest, ALevelShowsSkyRoadAndCar) {
  if (!haveDisplay() && std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "no display and no xvfb-run";
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "level_shot";
  std::filesystem::create_directories(dir);
  const std::filesystem::path script = dir / "shot.txt", png = dir / "level.png";
  std::filesystem::remove(png);
  std::ofstream(script) << "set int speed0 240\nset int Nitro0 260\nset int accel0 3500\nset float steering0 30\n"
                           "autoplay on\nload LevelsScene\nwait 12\nscreenshot "
                        << png.string() << "\n";
  std::string command;
  // The software GL driver keeps allocations until exit in libraries it has unloaded by then.
  command += "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" ";
  if (!haveDisplay()) command += "xvfb-run -a -s '-screen 0 1280x720x24' ";
  command += std::string("'") + SKYRAMP_BINARY + "' --profile :memory: --script '" + script.string() + "' > '" +
             (dir / "out.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::string error;
  const auto shot = engine::readPng(png.string(), error);
  ASSERT_TRUE(shot) << error;
  const int w = shot->width(), h = shot->height();
  ASSERT_GE(w, 640);
  // Sky: the top rows are bright. Road: dark grey asphalt in the lower middle. Car: vehicle 0's
  // yellow paint in the middle of the screen, where the chase camera holds it.
  const int bright = countPixels(*shot, {0, 0, w, h / 10}, [](int r, int g, int b) { return r + g + b > 300; });
  EXPECT_GT(bright, w * (h / 10) / 2);
  const int asphalt = countPixels(*shot, {w / 3, h * 3 / 5, w * 2 / 3, h}, [](int r, int g, int b) {
    return r < 110 && g < 110 && b < 120 && std::abs(r - g) < 20 && std::abs(g - b) < 25;
  });
  EXPECT_GT(asphalt, (w / 3) * (h * 2 / 5) / 4);
  const int yellow = countPixels(*shot, {w / 3, h / 3, w * 2 / 3, h * 5 / 6},
                                 [](int r, int g, int b) { return r > 170 && g > 120 && b < 90; });
  EXPECT_GT(yellow, 150);
}

}  // namespace
