/*
 * Builds smaller copies of a picture by repeated halving and hands them to GL as levels 1 and up.
 * mipChain() feeds each result of half() back in as the next source, and uploadMipChain() sends
 * the finished list to the texture currently bound. Rows are packed without padding throughout.
 */
#include "engine/render/gl/mip_chain.h"

#include "engine/render/gl/gl_api.h"

#include <algorithm>

namespace engine::gl {

namespace {

MipLevel half(const std::uint8_t* src, int width, int height, int channels) {
  MipLevel out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.texels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) *
                    static_cast<std::size_t>(channels));
  const auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(
        src[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                static_cast<std::size_t>(channels) +
            static_cast<std::size_t>(c)]);
  };
  for (int y = 0; y < out.height; ++y) {
    // Clamping makes a one-texel-high source count its single row twice, so the mean still divides
    // by four. Odd sizes round down: a width of 5 gives 2 texels, from columns 0-1 and 2-3, and
    // column 4 goes unread.
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      for (int c = 0; c < channels; ++c) {
        // Adding 2 rounds to nearest: 0, 0, 1, 1 sums to 2 and gives 1, not 0. Four 255s give 1022
        // / 4 = 255, so the cast cannot overflow.
        const unsigned sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
        out.texels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(channels) +
                   static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}

}  // namespace

std::vector<MipLevel> mipChain(const std::uint8_t* texels, int width, int height, int channels, int maxLevels) {
  std::vector<MipLevel> levels;
  const std::uint8_t* src = texels;
  int w = width, h = height;
  while ((w > 1 || h > 1) && static_cast<int>(levels.size()) < maxLevels) {
    levels.push_back(half(src, w, h, channels));
    // half() has finished reading this buffer before the next push_back can reallocate the list.
    src = levels.back().texels.data();
    w = levels.back().width;
    h = levels.back().height;
  }
  return levels;
}

void uploadMipChain(const std::uint8_t* texels, int width, int height, int channels, int maxLevels) {
  // Any count other than 1 is sent as RGBA, so the texels must then have four channels.
  const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
  const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
  const std::vector<MipLevel> levels = mipChain(texels, width, height, channels, maxLevels);
  // Small levels break GL's default four-byte row alignment: a one-channel row of 2 texels is 2
  // bytes long. The setting stays in force afterwards.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t i = 0; i < levels.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), internal, levels[i].width, levels[i].height, 0, format,
                 GL_UNSIGNED_BYTE, levels[i].texels.data());
  // Without this limit a chain cut short by maxLevels would leave the texture incomplete for
  // mipmapped sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
}

}  // namespace engine::gl
