/*
 * Draws pictures by evaluating signed distance functions at pixel centres and blending the result
 * into a float buffer. The shape functions return closures that own their parameters, so shapes
 * nest freely and outlive the arguments they were made from. Each fill lays one shape over what
 * the buffer already holds, so the order of the calls is the stacking order. Colours stay
 * premultiplied while fills accumulate and become straight-alpha bytes only when a sprite needs
 * them.
 */
#include "engine/ui/vector_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/parallel_rows.h"

namespace engine {

namespace {

float len(Vec2 v) { return std::hypot(v.x, v.y); }
float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

namespace shapes {

// Up is minus cosine because y grows downwards: 0 gives (0, -1) and 90 gives (1, 0).
Vec2 direction(float degrees) { return {std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad)}; }

Shape circle(Vec2 c, float r) {
  return [=](Vec2 p) { return len(p - c) - r; };
}

Shape ellipse(Vec2 c, float rx, float ry, float degrees) {
  // Rotating by the negative angle turns a sample point into the ellipse's own frame; both values
  // are worked out once, not per pixel.
  const float s = std::sin(-degrees * kDegToRad), k = std::cos(-degrees * kDegToRad);
  return [=](Vec2 p) {
    const Vec2 d = p - c;
    // Dividing by the radii maps the ellipse onto the unit circle, so neither radius may be zero.
    const Vec2 q{(d.x * k - d.y * s) / rx, (d.x * s + d.y * k) / ry};
    return (len(q) - 1) * std::min(rx, ry);  // close enough to a distance near the edge
  };
}

Shape box(Vec2 c, Vec2 half, float radius) {
  return [=](Vec2 p) {
    // Symmetry folds the point into one quadrant. The box is first shrunk by radius, and
    // subtracting radius at the end rounds its corners. With half 10 and radius 2, a point 11
    // right of the centre gives q.x = 3 and a distance of 3 - 2 = 1.
    const Vec2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return len(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape segment(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    // The nearest point on the line, as a fraction from a to b; the clamp makes the ends round.
    // The points must differ, since their squared distance divides.
    const float h = clamp01(dot2(pa, ba) / dot2(ba, ba));
    return len(pa - ba * h) - radius;
  };
}

Shape polyline(std::vector<Vec2> points, float radius) {
  return [points = std::move(points), radius](Vec2 p) {
    // The large start value means far away, so fewer than two points draw nothing.
    float d = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, segment(points[i - 1], points[i], radius)(p));
    return d;
  };
}

Shape polygon(std::vector<Vec2> v, float round) {
  return [v = std::move(v), round](Vec2 p) {
    // Distances stay squared through the loop, with one root at the end. At least one point is
    // needed, as v[0] is read here.
    float d = dot2(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * clamp01(dot2(w, e) / dot2(e, e));
      d = std::min(d, dot2(b, b));
      // A crossing test: an edge counts when it spans p.y and passes on one given side of p. All
      // true or all false covers edges running either way, so winding doesn't matter. An odd
      // number of flips leaves the sign negative, meaning inside.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d) - round;
  };
}

Shape arc(Vec2 c, float radius, float fromDegrees, float toDegrees, float halfWidth) {
  const Vec2 a = c + direction(fromDegrees) * radius, b = c + direction(toDegrees) * radius;
  return [=](Vec2 p) {
    const Vec2 d = p - c;
    // The angle is then raised by full turns until it reaches fromDegrees: for an arc from 350 to
    // 370, a point at 5 becomes 365 and falls within the span.
    float angle = std::atan2(d.x, -d.y) * kRadToDeg;  // 0 up, clockwise
    while (angle < fromDegrees) angle += 360;
    if (angle <= toDegrees) return std::abs(len(d) - radius) - halfWidth;
    // Outside the span the nearest part of the stroke is one of its two end points, which gives
    // the round caps.
    return std::min(len(p - a), len(p - b)) - halfWidth;
  };
}

Shape taper(Vec2 a, float r1, Vec2 b, float r2) {
  return [=](Vec2 p) {
    const Vec2 axis = b - a;
    const float h = len(axis);
    const Vec2 up = axis * (1.0f / h);
    const Vec2 d = p - a;
    // Distance across the axis, then along it; the absolute value handles both sides as one.
    const Vec2 q{std::abs(d.x * up.y - d.y * up.x), d.x * up.x + d.y * up.y};
    // The slope of the line touching both circles. The centres must be further apart than the
    // radii differ, or the root has no real value: r1 = 20, r2 = 8 and h = 20 give s = 0.6 and k =
    // 0.8.
    const float s = (r1 - r2) / h, k = std::sqrt(1 - s * s);
    const float side = q.x * k + q.y * s;  // along the tangent line's normal
    // The position along the tangent line picks the nearest part: before 0 the circle at a, past k
    // * h the circle at b, otherwise the straight side.
    if (dot2(q, {-s, k}) < 0) return len(q) - r1;
    if (dot2(q, {-s, k}) > k * h) return len(q - Vec2{0, h}) - r2;
    return side - r1;
  };
}

Shape star(Vec2 c, float outer, float inner, float round) {
  std::vector<Vec2> v;
  // Ten corners 36 degrees apart, with outer tips at even steps and inner notches at odd ones.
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
  // Negating b swaps its inside and outside, and the larger value is negative only where both are.
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}
Shape intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}
Shape grow(Shape a, float by) {
  return [a = std::move(a), by](Vec2 p) { return a(p) - by; };
}
Shape below(float y) {
  return [y](Vec2 p) { return y - p.y; };
}
Shape mirrored(Shape a, float width) {
  // The sample point is flipped instead of the shape: with width 100, a point at x = 30 asks the
  // original about x = 70.
  return [a = std::move(a), width](Vec2 p) { return a({width - p.x, p.y}); };
}

}  // namespace shapes

Color rgb(unsigned hex, float alpha) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// The buffer is sized from width_ and height_, so those must stay declared before it. A design
// width of 50 at 64 pixels high gives 32 pixels across and 1.5625 units per pixel.
VectorPicture::VectorPicture(float designWidth, int pixelsPer100)
    : width_(static_cast<int>(std::lround(designWidth * static_cast<float>(pixelsPer100) / 100.0f))),
      height_(pixelsPer100), unitsPerPixel_(100.0f / static_cast<float>(pixelsPer100)),
      premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear()) {}

VectorPicture& VectorPicture::fill(const Shape& shape, Color top, Color bottom, float yTop, float yBottom) {
  // Rows are independent: a few threads share them (shapes only read what they hold).
  parallelRows(height_, kMinRowsPerThread, [&](int begin, int end) { fillRows(shape, top, bottom, yTop, yBottom, begin, end); });
  return *this;
}

void VectorPicture::fillRows(const Shape& shape, Color top, Color bottom, float yTop, float yBottom, int begin,
                             int end) {
  for (int y = begin; y < end; ++y) {
    const float py = (static_cast<float>(y) + 0.5f) * unitsPerPixel_;
    const float t = clamp01((py - yTop) / (yBottom - yTop));
    const Color c{lerpf(top.r, bottom.r, t), lerpf(top.g, bottom.g, t), lerpf(top.b, bottom.b, t),
                  lerpf(top.a, bottom.a, t)};
    for (int x = 0; x < width_; ++x) {
      const Vec2 p{(static_cast<float>(x) + 0.5f) * unitsPerPixel_, py};
      // Turns distance into pixel coverage: half on the outline, full from half a pixel inside,
      // none from half a pixel outside. At 1.5625 units per pixel, a distance of -0.390625 is a
      // quarter pixel inside and covers 0.75.
      const float coverage = clamp01(0.5f - shape(p) / unitsPerPixel_);
      if (coverage <= 0) continue;
      const float a = c.a * coverage;
      Color& d = premultiplied_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
      // Source over: the new colour is multiplied by its alpha here, while the stored one already
      // is.
      d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
    }
  }
}

VectorPicture& VectorPicture::rimmed(const Shape& shape, Color rim, float rimWidth, Color top, Color bottom, float yTop,
                                     float yBottom) {
  // The whole shape goes down in the rim colour and an inset copy covers its middle, so the rim
  // lies within the outline and the outer size stays the same.
  fill(shape, rim);
  return fill(shapes::grow(shape, -rimWidth), top, bottom, yTop, yBottom);
}

std::vector<std::uint8_t> VectorPicture::rgba() const {
  const auto toByte = [](float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); };
  std::vector<std::uint8_t> out(premultiplied_.size() * 4);
  std::uint8_t* o = out.data();
  for (const Color& c : premultiplied_) {
    // Undoes the premultiplication; the test keeps fully transparent pixels from dividing by zero.
    const Color straight = c.a <= 0 ? Color::clear() : Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a};
    *o++ = toByte(straight.r);
    *o++ = toByte(straight.g);
    *o++ = toByte(straight.b);
    *o++ = toByte(straight.a);
  }
  return out;
}

SpriteRef VectorPicture::make(std::string name, SpriteBorder border) const {
  return Sprite::create(std::move(name), width_, height_, rgba(), border);
}

SpriteRef VectorPicture::makeWhenUsed(std::string name, float designWidth, int pixelsPer100,
                                      std::function<void(VectorPicture&)> paint, SpriteBorder border) {
  // Must match the constructor's width formula, because the sprite gets its size now and its bytes
  // later.
  const int width = static_cast<int>(std::lround(designWidth * static_cast<float>(pixelsPer100) / 100.0f));
  return Sprite::paintWhenUsed(std::move(name), width, pixelsPer100,
                               [designWidth, pixelsPer100, paint = std::move(paint)] {
                                 VectorPicture picture(designWidth, pixelsPer100);
                                 // An empty paint function leaves the picture fully transparent.
                                 if (paint) paint(picture);
                                 return picture.rgba();
                               }, border);
}

}  // namespace engine
