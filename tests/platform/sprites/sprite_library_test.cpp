// The stock pictures: each one made once, antialiased, and a picture rather than a blank.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sprites/sprite_library.h"

namespace platform {
namespace {

using namespace engine;

struct Stock {
  const char* name;
  // A function instead of a finished sprite, so that a test can ask for the same picture twice and
  // compare the results.
  std::function<SpriteRef()> make;
};

// The one list both tests go through, built on first use. A new picture gets these checks only
// when it is added here.
const std::vector<Stock>& stock() {
  static const std::vector<Stock> all{
      {"star", sprites::star},         {"starEmpty", sprites::starEmpty},   {"padlock", sprites::padlock},
      {"coin", sprites::coin},         {"trophy", sprites::trophy},         {"gift", sprites::gift},
      {"nitroFlame", sprites::nitroFlame}, {"speedometer", sprites::speedometer}, {"car", sprites::car},
      {"gear", sprites::gear},         {"play", sprites::play},             {"arrowLeft", sprites::arrowLeft},
      {"arrowRight", sprites::arrowRight}, {"check", sprites::check},       {"close", sprites::close},
      {"pause", sprites::pause},       {"home", sprites::home},             {"restart", sprites::restart},
      {"volume", sprites::volume},     {"music", sprites::music},           {"circle", sprites::circle},
      {"roundedSquare", sprites::roundedSquare},
  };
  return all;
}

TEST(SpriteLibrary, EveryPictureIsMadeOnceAndHasSoftEdges) {
  for (const Stock& s : stock()) {
    const SpriteRef a = s.make();
    ASSERT_TRUE(a) << s.name;
    EXPECT_EQ(a, s.make()) << s.name << " is made again";
    int clear = 0, drawn = 0, edge = 0;
    // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 visits the
    // alpha values alone.
    for (std::size_t i = 3; i < a->pixels().size(); i += 4) {
      const int alpha = a->pixels()[i];
      // Each comparison adds 0 or 1. The three groups, 0, 1 to 127 and 128 to 255, do not overlap,
      // so a pixel is counted once.
      clear += alpha == 0;
      drawn += alpha >= 128;  // the empty star's slot is translucent by design
      edge += alpha > 0 && alpha < 128;
    }
    const int count = a->width() * a->height();
    // The limits grow with the picture. At 96x96 there are 9216 pixels, so more than 768 must be
    // drawn, more than 184 clear and more than 48 on an edge. The edge limit uses the width
    // because an outline grows with length, not area.
    EXPECT_GT(drawn, count / 12) << s.name << ": too little drawn";
    EXPECT_GT(clear, count / 50) << s.name << ": no transparent surround";
    EXPECT_GT(edge, a->width() / 2) << s.name << ": hard, aliased edges";
  }
}

TEST(SpriteLibrary, PicturesHaveTheirOwnLookAndShape) {
  // Different pictures differ; the car is a wide thumbnail; icons are white for tinting.
  std::vector<std::vector<std::uint8_t>> seen;
  for (const Stock& s : stock()) {
    // The reference is used after the SpriteRef is gone, which relies on the library keeping its
    // single copy.
    const auto& pixels = s.make()->pixels();
    for (const auto& other : seen) EXPECT_NE(pixels, other) << s.name << " repeats another picture";
    seen.push_back(pixels);
  }
  EXPECT_EQ(sprites::car()->width(), 2 * sprites::car()->height());
  const auto& play = sprites::play()->pixels();
  for (std::size_t i = 0; i < play.size(); i += 4) {
    // Only fully opaque pixels are held to white, and red alone is read for it.
    ASSERT_TRUE(play[i + 3] < 255 || play[i] == 255) << "icons are white where solid";
  }
  // The star is gold at its heart.
  const Sprite& star = *sprites::star();
  // Index of the centre pixel's red byte: rows above times width, plus half a row, times 4. For a
  // 4x4 picture that is (2 * 4 + 2) * 4 = 40. Blue is two bytes further on; gold means much red
  // and little blue.
  const std::size_t mid = (static_cast<std::size_t>(star.height() / 2) * static_cast<std::size_t>(star.width()) +
                           static_cast<std::size_t>(star.width() / 2)) * 4;
  EXPECT_GT(star.pixels()[mid], 200);
  EXPECT_LT(star.pixels()[mid + 2], 120);
  EXPECT_EQ(sprites::roundedSquare()->border(), (SpriteBorder{32, 32, 32, 32}));
}

}  // namespace
}  // namespace platform
