#pragma once
// Plain pictures for the drawing tests, since the engine ships none: a disc of one colour (the
// same SpriteRef for the same name, so batching by picture can be checked) and a sliced square.
#include <cmath>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace engine::test_pictures {

// 192 pixels across, the disc's edge antialiased over one pixel.
inline SpriteRef disc(const std::string& name, Color color) {
  static std::map<std::string, SpriteRef> made;
  SpriteRef& sprite = made[name];
  if (!sprite) {
    constexpr int kSize = 192;
    sprite = Sprite::draw(name, kSize, kSize, [color](int x, int y) {
      const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f, dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
      const float coverage = clamp01(0.49f * kSize - std::hypot(dx, dy) + 0.5f);
      return Color{color.r, color.g, color.b, color.a * coverage};
    });
  }
  return sprite;
}

// White, 96 pixels square with 32-pixel nine-slice borders.
inline SpriteRef slicedSquare() {
  static const SpriteRef sprite =
      Sprite::draw("sliced square", 96, 96, [](int, int) { return Color::white(); }, {32, 32, 32, 32});
  return sprite;
}

}  // namespace engine::test_pictures
