/*
 * Draws three white icons from signed distances. Each icon function describes its outline as a
 * lambda over a 0..1 square, and icon() samples it per pixel and turns the distance into alpha.
 * std::min of several distances joins the shapes. A sprite is drawn on the first call, kept in a
 * static and returned again after that.
 */
#include "scenes/main_scene/menu_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/color.h"

namespace scenes::menu {
namespace {

constexpr int kSize = 128;

// Signed distance (negative inside) on a 0..1 grid, y down.
using Shape = std::function<float(float x, float y)>;

// Centre (cx, cy), half sizes (hx, hy), corner radius r, which must not exceed the smaller half
// size. At the middle of the right side qx equals r and qy is at most 0, so the result is r - r =
// 0, the edge.
float roundedBox(float x, float y, float cx, float cy, float hx, float hy, float r) {
  const float qx = std::abs(x - cx) - hx + r, qy = std::abs(y - cy) - hy + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Samples at pixel centres. A distance of half a pixel inside gives full alpha, the edge itself
// 0.5, half a pixel outside 0.
engine::SpriteRef icon(std::string name, const Shape& shape) {
  return engine::Sprite::draw(std::move(name), kSize, kSize, [&](int px, int py) {
    const float x = (static_cast<float>(px) + 0.5f) / kSize, y = (static_cast<float>(py) + 0.5f) / kSize;
    // One pixel of antialiasing at the edge.
    const float coverage = engine::clamp01(0.5f - shape(x, y) * kSize);
    return engine::Color::white().withAlpha(coverage);
  });
}

}  // namespace

engine::SpriteRef podiumIcon() {
  static const engine::SpriteRef s = icon("podium", [](float x, float y) {
    // The three blocks differ in height but share a base line: 0.66 + 0.19, 0.56 + 0.29 and 0.72 +
    // 0.13 all give 0.85.
    const float second = roundedBox(x, y, 0.24f, 0.66f, 0.13f, 0.19f, 0.03f);
    const float first = roundedBox(x, y, 0.5f, 0.56f, 0.13f, 0.29f, 0.03f);
    const float third = roundedBox(x, y, 0.76f, 0.72f, 0.13f, 0.13f, 0.03f);
    const float star = std::hypot(x - 0.5f, y - 0.14f) - 0.08f;
    return std::min({second, first, third, star});
  });
  return s;
}

engine::SpriteRef playerIcon() {
  static const engine::SpriteRef s = icon("player", [](float x, float y) {
    const float head = std::hypot(x - 0.5f, y - 0.32f) - 0.17f;
    // Shoulders: the top half of a wide rounded box.
    const float body = std::max(roundedBox(x, y, 0.5f, 0.86f, 0.32f, 0.3f, 0.26f), y - 0.9f);
    // The body's box spans y 0.56 to 1.16, and the std::max with y - 0.9 cuts it off at 0.9, since
    // max intersects two shapes.
    return std::min(head, body);
  });
  return s;
}

engine::SpriteRef steeringIcon() {
  static const engine::SpriteRef s = icon("steering", [](float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    // A band 0.07 to either side of radius 0.36, so the rim runs from 0.29 to 0.43.
    const float ring = std::abs(r - 0.36f) - 0.07f;
    const float hub = r - 0.1f;
    const float bar = roundedBox(x, y, 0.5f, 0.52f, 0.34f, 0.045f, 0.04f);
    const float column = roundedBox(x, y, 0.5f, 0.7f, 0.045f, 0.18f, 0.04f);
    return std::min({ring, hub, bar, column});
  });
  return s;
}

}  // namespace scenes::menu
