#include "engine/render/gl/mip_chain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::gl::mipChain;

// Each level halves (rounding down, never below 1) and averages the texels it covers; an odd
// edge reuses its last texel, so a 3-wide row still averages to the mean of its neighbours.
TEST(MipChain, HalvesDownToOneTexelAveragingWhatEachTexelCovers) {
  // 3x2 texels of two channels: channel 0 counts up, channel 1 is constant.
  const std::vector<std::uint8_t> texels{0, 9, 10, 9, 20, 9,  //
                                         30, 9, 40, 9, 50, 9};
  const auto levels = mipChain(texels.data(), 3, 2, 2, 100);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].width, 1);
  EXPECT_EQ(levels[0].height, 1);
  EXPECT_EQ(levels[0].texels, (std::vector<std::uint8_t>{20, 9}));  // (0 + 10 + 30 + 40) / 4

  const std::vector<std::uint8_t> wide(16 * 4, 200);
  const auto chain = mipChain(wide.data(), 16, 4, 1, 100);
  ASSERT_EQ(chain.size(), 4u);  // 8x2, 4x1, 2x1, 1x1
  EXPECT_EQ(chain[1].width, 4);
  EXPECT_EQ(chain[1].height, 1);
  EXPECT_EQ(chain[3].width, 1);
  EXPECT_EQ(chain[3].texels, (std::vector<std::uint8_t>{200}));
  EXPECT_EQ(mipChain(wide.data(), 16, 4, 1, 2).size(), 2u);  // capped, as the glyph atlas asks
  EXPECT_TRUE(mipChain(wide.data(), 1, 1, 4, 100).empty());
}

}  // namespace
