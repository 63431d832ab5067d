/*
 * Paints the menu's pill-shaped button pictures pixel by pixel, so they need no image files. Each
 * public function draws its sprite on the first call and keeps it in a static, so later calls
 * return the same one.
 */
#include "scenes/main_scene/button_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "platform/sprites/sprite_library.h"

namespace scenes::menu {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 128;
constexpr float kIconSize = 84;

// The icon's colour at a point of its own picture (0..1 across and down), nearest pixel.
engine::Color sample(const engine::Sprite& icon, float u, float v) {
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(icon.width())), 0, icon.width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(icon.height())), 0, icon.height() - 1);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(icon.width()) + static_cast<std::size_t>(x)) * 4;
  const auto& p = icon.pixels();
  return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

// Blends with plain, not premultiplied, alpha, hence the division by the resulting alpha; the
// early return avoids dividing by zero.
engine::Color over(engine::Color top, engine::Color below) {
  const float a = top.a + below.a * (1 - top.a);
  if (a <= 0) return engine::Color::clear();
  auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

// A pill of `base` colour, lighter at the top, with a darker lower lip and the icon centred.
engine::SpriteRef pill(std::string name, engine::Color base, const engine::SpriteRef& icon, engine::Color tint) {
  const float r = kHeight * 0.5f;
  return engine::Sprite::draw(std::move(name), kWidth, kHeight, [&](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
    // The nearest point on the pill's middle line, which runs from x = 64 to 256. At pixel (0, 64)
    // the distance to it is about 63.5, so edge is about 0.5 and the pixel is almost fully
    // covered.
    const float cx = std::clamp(x, r, kWidth - r);
    const float edge = r - std::hypot(x - cx, y - r);  // > 0 inside
    const float coverage = engine::clamp01(edge + 0.5f);
    if (coverage <= 0) return engine::Color::clear();
    const float shade = y < kHeight * 0.82f ? 1.08f - 0.16f * (y / kHeight) : 0.78f;
    engine::Color c{engine::clamp01(base.r * shade), engine::clamp01(base.g * shade), engine::clamp01(base.b * shade), coverage};
    // The icon starts at x = 118 and y = 44 * 0.46 = 20.24, a little above the true middle at 22,
    // and so ends before the darker lip at y = 104.96.
    const float ix = (x - (kWidth - kIconSize) * 0.5f) / kIconSize, iy = (y - (kHeight - kIconSize) * 0.46f) / kIconSize;
    if (icon && ix >= 0 && ix < 1 && iy >= 0 && iy < 1) {
      const engine::Color s = sample(*icon, ix, iy) * tint;
      c = over(s, c);
      // Blending can only raise alpha, so this holds it to the pill's outline should an icon ever
      // reach the rim.
      c.a = std::min(c.a, coverage);
    }
    return c;
  });
}

}  // namespace

engine::SpriteRef nextButtonSprite() {
  static const engine::SpriteRef s = pill("nextSprite", {0.16f, 0.72f, 0.30f, 1}, platform::sprites::play(), engine::Color::white());
  return s;
}

engine::SpriteRef buyButtonSprite() {
  // Plain: the button's caption says what the car costs.
  static const engine::SpriteRef s = pill("buySprite", {0.98f, 0.55f, 0.08f, 1}, nullptr, engine::Color::white());
  return s;
}

}  // namespace scenes::menu
