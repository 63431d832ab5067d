/*
 * Covers writing and reading PNG files, bitmap addressing, and the named sky presets. Images go to
 * the test temp folder and are compared pixel for pixel after reading, while failures are judged
 * by their error text.
 */
#include "engine/render/png_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/environment_presets.h"
#include "engine/render/procedural_textures.h"

namespace engine {
namespace {

TEST(PngIo, WritesAndReadsBackTheSamePixels) {
  const std::string path = ::testing::TempDir() + "png_io_roundtrip.png";
  Bitmap b = textures::checker(16, 4, Rgba::hex(0x102030), Rgba::hex(0xf0e0d0));
  // Four different channel values with a partly transparent alpha reveal swapped channels or a
  // lost alpha.
  b.at(3, 5) = Pixel{1, 2, 3, 4};
  std::string error;
  ASSERT_TRUE(writePng(b, path, error)) << error;
  const auto back = readPng(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, b);
  std::filesystem::remove(path);
}

TEST(PngIo, FailuresSayWhyAndLeaveNoFile) {
  std::string error;
  const std::string missingDir = ::testing::TempDir() + "no_such_dir/shot.png";
  EXPECT_FALSE(writePng(Bitmap(2, 2), missingDir, error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  // The failed write must not leave a file with the added .part suffix either.
  EXPECT_FALSE(std::filesystem::exists(missingDir + ".part"));
  EXPECT_FALSE(writePng(Bitmap{}, ::testing::TempDir() + "empty.png", error));
  EXPECT_NE(error.find("empty"), std::string::npos);
  EXPECT_FALSE(readPng(::testing::TempDir() + "absent.png", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(Bitmap, FlipAndWrap) {
  Bitmap b(2, 3);
  b.at(0, 0) = Pixel{9, 0, 0, 255};
  b.flipVertically();
  EXPECT_EQ(b.at(0, 2).r, 9);
  // Wrapping has to handle negatives: in a 2 x 3 bitmap x -2 becomes 0 and y 5 becomes 2, the
  // pixel just checked.
  EXPECT_EQ(b.wrapped(-2, 5).r, 9);
}

TEST(EnvironmentPresets, FourDistinctNamedSkies) {
  const SkyStyle styles[] = {SkyStyle::Day, SkyStyle::Sunset, SkyStyle::Night, SkyStyle::Overcast};
  for (const SkyStyle a : styles) {
    // Name and style must convert both ways without loss.
    EXPECT_EQ(skyStyleFromName(skyStyleName(a)), a);
    for (const SkyStyle b : styles)
      if (a != b) {
        EXPECT_NE(environment(a).sky.zenith, environment(b).sky.zenith);
      }
  }
  // An unknown name gives an empty result instead of some default sky.
  EXPECT_FALSE(skyStyleFromName("noon"));
  EXPECT_FALSE(environment(SkyStyle::Overcast).sky.sunDisc);
  FrameDesc f;
  applyEnvironment(f, environment(SkyStyle::Night));
  EXPECT_EQ(f.fog.color, environment(SkyStyle::Night).fog.color);
}

}  // namespace
}  // namespace engine
