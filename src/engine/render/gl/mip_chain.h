#pragma once
// Mipmaps made on the CPU and uploaded level by level. glGenerateMipmap does the same work, but
// a software GL builds shaders for it on its first call, which cost a tenth of a second of the
// game's start-up; averaging 2x2 texels here costs a few milliseconds for the game's pictures.
#include <cstdint>
#include <vector>

namespace engine::gl {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<std::uint8_t> texels;  // width * height * channels, rows in upload order
};

// The levels below a picture of `channels` bytes per texel, each half the one above (rounded
// down, at least 1) with every texel the mean of the up to 2x2 texels it covers, down to 1x1
// or to maxLevels levels, whichever comes first.
std::vector<MipLevel> mipChain(const std::uint8_t* texels, int width, int height, int channels, int maxLevels);

// Uploads the levels below level 0 of the bound 2D texture (level 0 already uploaded from the
// same texels) and limits sampling to them. format is GL_RGBA or GL_RED, matching channels.
void uploadMipChain(const std::uint8_t* texels, int width, int height, int channels, int maxLevels);

}  // namespace engine::gl
