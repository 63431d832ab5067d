#include "platform/sprites/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace platform::sprites {

using engine::Color;
using engine::Sprite;
using engine::SpriteBorder;
using engine::Vec2;
using engine::clamp01;
using engine::kDegToRad;
using engine::kRadToDeg;
using engine::lerpf;

namespace {

// Pictures are laid out on a design grid 100 units high (y down, like Sprite::draw), as signed
// distance functions: negative inside, in design units. Exact distances give a one-pixel
// antialiased edge at any resolution.
using Shape = std::function<float(Vec2)>;

float len(Vec2 v) { return std::hypot(v.x, v.y); }
float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Directions on the design grid: 0 degrees points up, angles grow clockwise.
Vec2 direction(float degrees) { return {std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad)}; }

Shape circle(Vec2 c, float r) {
  return [=](Vec2 p) { return len(p - c) - r; };
}

Shape ellipse(Vec2 c, float rx, float ry, float degrees = 0) {
  const float s = std::sin(-degrees * kDegToRad), k = std::cos(-degrees * kDegToRad);
  return [=](Vec2 p) {
    const Vec2 d = p - c;
    const Vec2 q{(d.x * k - d.y * s) / rx, (d.x * s + d.y * k) / ry};
    return (len(q) - 1) * std::min(rx, ry);  // close enough to a distance near the edge
  };
}

Shape box(Vec2 c, Vec2 half, float radius = 0) {
  return [=](Vec2 p) {
    const Vec2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return len(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape segment(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = clamp01(dot2(pa, ba) / dot2(ba, ba));
    return len(pa - ba * h) - radius;
  };
}

Shape polyline(std::vector<Vec2> points, float radius) {
  return [points = std::move(points), radius](Vec2 p) {
    float d = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, segment(points[i - 1], points[i], radius)(p));
    return d;
  };
}

// Exact distance to a closed polygon (any winding), grown by `round` for soft corners.
Shape polygon(std::vector<Vec2> v, float round = 0) {
  return [v = std::move(v), round](Vec2 p) {
    float d = dot2(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * clamp01(dot2(w, e) / dot2(e, e));
      d = std::min(d, dot2(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d) - round;
  };
}

// A stroke along a circle from one direction to another (clockwise), with round ends.
Shape arc(Vec2 c, float radius, float fromDegrees, float toDegrees, float halfWidth) {
  const Vec2 a = c + direction(fromDegrees) * radius, b = c + direction(toDegrees) * radius;
  return [=](Vec2 p) {
    const Vec2 d = p - c;
    float angle = std::atan2(d.x, -d.y) * kRadToDeg;  // 0 up, clockwise
    while (angle < fromDegrees) angle += 360;
    if (angle <= toDegrees) return std::abs(len(d) - radius) - halfWidth;
    return std::min(len(p - a), len(p - b)) - halfWidth;
  };
}

// An egg: a circle of r1 at a narrowing to r2 at b (flames, drops).
Shape taper(Vec2 a, float r1, Vec2 b, float r2) {
  return [=](Vec2 p) {
    const Vec2 axis = b - a;
    const float h = len(axis);
    const Vec2 up = axis * (1.0f / h);
    const Vec2 d = p - a;
    const Vec2 q{std::abs(d.x * up.y - d.y * up.x), d.x * up.x + d.y * up.y};
    const float s = (r1 - r2) / h, k = std::sqrt(1 - s * s);
    const float side = q.x * k + q.y * s;  // along the tangent line's normal
    if (dot2(q, {-s, k}) < 0) return len(q) - r1;
    if (dot2(q, {-s, k}) > k * h) return len(q - Vec2{0, h}) - r2;
    return side - r1;
  };
}

Shape star(Vec2 c, float outer, float inner, float round) {
  std::vector<Vec2> v;
  for (int i = 0; i < 10; ++i) v.push_back(c + direction(36.0f * static_cast<float>(i)) * (i % 2 == 0 ? outer : inner));
  return polygon(std::move(v), round);
}

Shape unite(std::vector<Shape> parts) {
  return [parts = std::move(parts)](Vec2 p) {
    float d = 1e9f;
    for (const Shape& s : parts) d = std::min(d, s(p));
    return d;
  };
}
Shape subtract(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}
Shape intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}
// The shape grown (positive) or shrunk (negative) by `by` design units.
Shape grow(Shape a, float by) {
  return [a = std::move(a), by](Vec2 p) { return a(p) - by; };
}
Shape below(float y) {
  return [y](Vec2 p) { return y - p.y; };
}
Shape mirrored(Shape a, float width) {
  return [a = std::move(a), width](Vec2 p) { return a({width - p.x, p.y}); };
}

Color rgb(unsigned hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// A picture being painted: layers are laid over each other (source over), each one a shape
// filled with a colour or a top-to-bottom gradient.
class Picture {
 public:
  Picture(float designWidth, int pixelsPer100)
      : width_(static_cast<int>(std::lround(designWidth * static_cast<float>(pixelsPer100) / 100.0f))),
        height_(pixelsPer100), unitsPerPixel_(100.0f / static_cast<float>(pixelsPer100)),
        premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear()) {}

  Picture& fill(const Shape& shape, Color color) { return fill(shape, color, color, 0, 100); }
  Picture& fill(const Shape& shape, Color top, Color bottom, float yTop, float yBottom) {
    for (int y = 0; y < height_; ++y) {
      const float py = (static_cast<float>(y) + 0.5f) * unitsPerPixel_;
      const float t = clamp01((py - yTop) / (yBottom - yTop));
      const Color c{lerpf(top.r, bottom.r, t), lerpf(top.g, bottom.g, t), lerpf(top.b, bottom.b, t),
                    lerpf(top.a, bottom.a, t)};
      for (int x = 0; x < width_; ++x) {
        const Vec2 p{(static_cast<float>(x) + 0.5f) * unitsPerPixel_, py};
        const float coverage = clamp01(0.5f - shape(p) / unitsPerPixel_);
        if (coverage <= 0) continue;
        const float a = c.a * coverage;
        Color& d = premultiplied_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
        d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
      }
    }
    return *this;
  }
  // A darker rim under the shape, then the shape with its gradient: the stock "game icon" look.
  Picture& rimmed(const Shape& shape, Color rim, float rimWidth, Color top, Color bottom, float yTop, float yBottom) {
    fill(shape, rim);
    return fill(grow(shape, -rimWidth), top, bottom, yTop, yBottom);
  }

  SpriteRef make(std::string name, SpriteBorder border = {}) const {
    return Sprite::draw(std::move(name), width_, height_, [this](int x, int y) {
      const Color c = premultiplied_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
      if (c.a <= 0) return Color::clear();
      return Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a};
    }, border);
  }

 private:
  int width_;
  int height_;
  float unitsPerPixel_;
  std::vector<Color> premultiplied_;
};

// Big enough to stay sharp on a phone-sized screen; the backend mipmaps it for small uses.
constexpr int kResolution = 192;
const Color kWhite = Color::white();
const Color kHighlight{1, 1, 1, 0.28f};

SpriteRef makeStar() {
  const Shape s = star({50, 54}, 47, 22, 3.5f);
  return Picture(100, kResolution)
      .rimmed(s, rgb(0xb56a00), 4.5f, rgb(0xfff27a), rgb(0xffa800), 8, 96)
      .fill(intersect(grow(s, -9), below(46)), kHighlight)
      .make("star");
}

SpriteRef makeStarEmpty() {
  const Shape s = star({50, 54}, 47, 22, 3.5f);
  return Picture(100, kResolution)
      .fill(s, rgb(0x1a1d2b, 0.55f))
      .fill(subtract(s, grow(s, -4.5f)), rgb(0xffffff, 0.6f))
      .make("star empty");
}

SpriteRef makePadlock() {
  const Shape shackle = unite({arc({50, 40}, 20, -90, 90, 6.5f), segment({30, 40}, {30, 56}, 6.5f),
                               segment({70, 40}, {70, 56}, 6.5f)});
  const Shape body = box({50, 70}, {33, 25}, 8);
  const Shape keyhole = unite({circle({50, 64}, 6.5f), box({50, 74}, {2.8f, 8}, 1.5f)});
  return Picture(100, kResolution)
      .rimmed(shackle, rgb(0x4d5561), 2.5f, rgb(0xf2f4f8), rgb(0x9aa3b0), 14, 60)
      .rimmed(body, rgb(0x7a4800), 3.5f, rgb(0xffd84f), rgb(0xe29400), 46, 95)
      .fill(intersect(grow(body, -8), below(60)), kHighlight)
      .fill(keyhole, rgb(0x4a2c00))
      .make("padlock");
}

SpriteRef makeCoin() {
  const Shape face = circle({50, 50}, 46);
  return Picture(100, kResolution)
      .rimmed(face, rgb(0xa86a00), 4, rgb(0xffe46a), rgb(0xf09c00), 6, 94)
      .fill(subtract(circle({50, 50}, 34), circle({50, 50}, 30.5f)), rgb(0xc88400, 0.85f))
      .fill(star({50, 52}, 20, 9.5f, 1.5f), rgb(0xd08a00))
      .fill(intersect(subtract(circle({50, 50}, 40), circle({50, 50}, 36)), below(42)), rgb(0xffffff, 0.45f))
      .make("coin");
}

SpriteRef makeTrophy() {
  const Shape bowl = intersect(circle({50, 18}, 33), [](Vec2 p) { return 12 - p.y; });
  const Shape handles = unite({arc({20, 29}, 11, 180, 360, 4), segment({20, 40}, {30, 44}, 4),
                               arc({80, 29}, 11, 0, 180, 4), segment({80, 40}, {70, 44}, 4)});
  const Shape stand = unite({box({50, 58}, {6, 9}), box({50, 72}, {16, 5}, 2.5f), box({50, 84}, {26, 7}, 3)});
  const Shape cup = unite({bowl, handles, stand});
  return Picture(100, kResolution)
      .fill(grow(cup, 2.5f), rgb(0x8f5a00))
      .fill(cup, rgb(0xffe36b), rgb(0xe39a00), 10, 92)
      .fill(star({50, 30}, 11, 5, 1), rgb(0xfff6c2))
      .fill(intersect(grow(bowl, -6), [](Vec2 p) { return p.x - 36; }), kHighlight)
      .make("trophy");
}

SpriteRef makeGift() {
  const Shape body = box({50, 67}, {36, 26}, 4);
  const Shape lid = box({50, 38}, {43, 10}, 4);
  const Shape ribbon = box({50, 61}, {7.5f, 33});
  const Shape bow = unite({subtract(ellipse({35, 17}, 16, 10, -22), ellipse({37, 18}, 6.5f, 3, -22)),
                           subtract(ellipse({65, 17}, 16, 10, 22), ellipse({63, 18}, 6.5f, 3, 22)),
                           circle({50, 24}, 7.5f)});
  return Picture(100, kResolution)
      .rimmed(body, rgb(0x7a0f1a), 3, rgb(0xff5b5b), rgb(0xc41d2e), 44, 93)
      .rimmed(lid, rgb(0x7a0f1a), 3, rgb(0xff7575), rgb(0xd12a3a), 28, 48)
      .rimmed(ribbon, rgb(0x9a6200), 2, rgb(0xffe066), rgb(0xf0a400), 28, 94)
      .rimmed(bow, rgb(0x9a6200), 2.5f, rgb(0xffe066), rgb(0xf0a400), 8, 30)
      .make("gift");
}

SpriteRef makeNitroFlame() {
  const Shape outer = unite({taper({50, 66}, 27, {52, 4}, 2), taper({32, 66}, 13, {20, 34}, 1.5f),
                             taper({68, 68}, 12, {80, 40}, 1.5f)});
  const Shape inner = taper({50, 74}, 15, {50, 34}, 1.5f);
  return Picture(100, kResolution)
      .fill(grow(outer, 2.5f), rgb(0xa81e08))
      .fill(outer, rgb(0xffd83a), rgb(0xff4a1c), 6, 92)
      .fill(inner, rgb(0xffffff), rgb(0xffe27a), 36, 88)
      .make("nitro flame");
}

SpriteRef makeSpeedometer() {
  std::vector<Shape> parts{arc({50, 56}, 38, -135, 135, 5.5f), circle({50, 56}, 7.5f),
                           segment({50, 56}, Vec2{50, 56} + direction(55) * 30, 3.5f)};
  for (int i = 0; i <= 6; ++i) {
    const Vec2 d = direction(-112.5f + 37.5f * static_cast<float>(i));
    parts.push_back(segment(Vec2{50, 56} + d * 22, Vec2{50, 56} + d * 27, 2.5f));
  }
  return Picture(100, kResolution).fill(unite(std::move(parts)), kWhite).make("speedometer");
}

SpriteRef makeCar() {
  const Shape shell = polygon({{10, 72}, {8, 52}, {28, 44}, {62, 41}, {84, 21}, {128, 19}, {152, 40}, {184, 47},
                               {195, 58}, {193, 72}},
                              4);
  const Shape windows = unite({polygon({{72, 40}, {89, 26}, {106, 25}, {106, 40}}, 1.5f),
                               polygon({{113, 40}, {113, 25}, {126, 25}, {143, 40}}, 1.5f)});
  const Shape arches = unite({circle({52, 74}, 21), circle({156, 74}, 21)});
  const Shape wheels = unite({subtract(circle({52, 74}, 17), circle({52, 74}, 7.5f)), circle({52, 74}, 3.5f),
                              subtract(circle({156, 74}, 17), circle({156, 74}, 7.5f)), circle({156, 74}, 3.5f)});
  return Picture(200, kResolution)
      .fill(unite({subtract(subtract(shell, windows), arches), wheels}), kWhite)
      .make("car");
}

SpriteRef makeGear() {
  std::vector<Shape> parts{circle({50, 50}, 33)};
  for (int i = 0; i < 8; ++i) {
    const float a = 45.0f * static_cast<float>(i) * kDegToRad;
    const float s = std::sin(a), k = std::cos(a);
    // A tooth: a rounded box turned to point away from the centre.
    parts.push_back([=](Vec2 p) {
      const Vec2 d = p - Vec2{50, 50};
      const Vec2 q{d.x * k + d.y * s, -d.x * s + d.y * k};
      return box({0, -38}, {9.5f, 10}, 3)(q);
    });
  }
  return Picture(100, kResolution).fill(subtract(unite(std::move(parts)), circle({50, 50}, 13)), kWhite).make("gear");
}

Shape arrowShape() {
  return unite({segment({16, 50}, {60, 50}, 9.5f), polygon({{52, 22}, {82, 50}, {52, 78}}, 5)});
}

SpriteRef makePlay() {
  return Picture(100, kResolution).fill(polygon({{34, 23}, {80, 50}, {34, 77}}, 6), kWhite).make("play");
}

SpriteRef makeCheck() {
  return Picture(100, kResolution).fill(polyline({{20, 52}, {41, 73}, {81, 29}}, 9), kWhite).make("check");
}

SpriteRef makeClose() {
  return Picture(100, kResolution)
      .fill(unite({segment({25, 25}, {75, 75}, 9), segment({75, 25}, {25, 75}, 9)}), kWhite)
      .make("close");
}

SpriteRef makePause() {
  return Picture(100, kResolution)
      .fill(unite({box({34, 50}, {10.5f, 32}, 5), box({66, 50}, {10.5f, 32}, 5)}), kWhite)
      .make("pause");
}

SpriteRef makeHome() {
  const Shape house = unite({polygon({{50, 13}, {89, 48}, {11, 48}}, 3), box({50, 68}, {28, 23}, 3),
                             box({72, 26}, {5.5f, 11}, 1.5f)});
  return Picture(100, kResolution).fill(subtract(house, box({50, 80}, {9, 14}, 2.5f)), kWhite).make("home");
}

SpriteRef makeRestart() {
  // A clockwise circular arrow whose head, at the upper left, points into the gap at the top.
  const Vec2 c{50, 53};
  constexpr float kEnd = 320;
  const Vec2 end = c + direction(kEnd) * 30;
  const Vec2 along{std::cos(kEnd * kDegToRad), std::sin(kEnd * kDegToRad)};  // the tangent, clockwise
  const Vec2 across = direction(kEnd);
  const Shape head = polygon({end + along * 17, end + across * 15 - along * 5, end - across * 15 - along * 5}, 2);
  return Picture(100, kResolution).fill(unite({arc(c, 30, 35, kEnd - 2, 7), head}), kWhite).make("restart");
}

SpriteRef makeVolume() {
  return Picture(100, kResolution)
      .fill(unite({box({20, 50}, {10, 13}, 2.5f), polygon({{26, 37}, {50, 17}, {50, 83}, {26, 63}}, 2.5f),
                   arc({52, 50}, 16, 45, 135, 4.5f), arc({52, 50}, 31, 40, 140, 4.5f)}),
            kWhite)
      .make("volume");
}

SpriteRef makeMusic() {
  return Picture(100, kResolution)
      .fill(unite({ellipse({29, 77}, 14.5f, 10, -22), ellipse({71, 68}, 14.5f, 10, -22), box({40, 48}, {3.2f, 29}),
                   box({82, 39}, {3.2f, 29}), polygon({{37, 14}, {85, 5}, {85, 20}, {37, 29}})}),
            kWhite)
      .make("music");
}

SpriteRef makeCircle() { return Picture(100, kResolution).fill(circle({50, 50}, 49), kWhite).make("circle"); }

SpriteRef makeRoundedSquare() {
  // 96 pixels with 24-pixel corners; the border lets a sliced image keep its corners round.
  return Picture(100, 96).fill(box({50, 50}, {50, 50}, 25), kWhite).make("rounded square", {32, 32, 32, 32});
}

}  // namespace

// Each picture is painted once, on first use (function statics are thread-safe to initialise).
SpriteRef star() { static const SpriteRef s = makeStar(); return s; }
SpriteRef starEmpty() { static const SpriteRef s = makeStarEmpty(); return s; }
SpriteRef padlock() { static const SpriteRef s = makePadlock(); return s; }
SpriteRef coin() { static const SpriteRef s = makeCoin(); return s; }
SpriteRef trophy() { static const SpriteRef s = makeTrophy(); return s; }
SpriteRef gift() { static const SpriteRef s = makeGift(); return s; }
SpriteRef nitroFlame() { static const SpriteRef s = makeNitroFlame(); return s; }
SpriteRef speedometer() { static const SpriteRef s = makeSpeedometer(); return s; }
SpriteRef car() { static const SpriteRef s = makeCar(); return s; }
SpriteRef gear() { static const SpriteRef s = makeGear(); return s; }
SpriteRef play() { static const SpriteRef s = makePlay(); return s; }
SpriteRef arrowRight() {
  static const SpriteRef s = Picture(100, kResolution).fill(arrowShape(), kWhite).make("arrow right");
  return s;
}
SpriteRef arrowLeft() {
  static const SpriteRef s = Picture(100, kResolution).fill(mirrored(arrowShape(), 100), kWhite).make("arrow left");
  return s;
}
SpriteRef check() { static const SpriteRef s = makeCheck(); return s; }
SpriteRef close() { static const SpriteRef s = makeClose(); return s; }
SpriteRef pause() { static const SpriteRef s = makePause(); return s; }
SpriteRef home() { static const SpriteRef s = makeHome(); return s; }
SpriteRef restart() { static const SpriteRef s = makeRestart(); return s; }
SpriteRef volume() { static const SpriteRef s = makeVolume(); return s; }
SpriteRef music() { static const SpriteRef s = makeMusic(); return s; }
SpriteRef circle() { static const SpriteRef s = makeCircle(); return s; }
SpriteRef roundedSquare() { static const SpriteRef s = makeRoundedSquare(); return s; }

}  // namespace platform::sprites
