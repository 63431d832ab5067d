#pragma once
// Pictures drawn in code from shapes. A shape is a signed distance function on a design grid 100
// units high (y down, like Sprite::draw): negative inside, in design units, so exact distances give
// a one-pixel antialiased edge at any resolution. A VectorPicture lays filled shapes over each
// other (source over) and makes a Sprite of the result.
//
//   using namespace engine::shapes;
//   SpriteRef dot = VectorPicture(100, 64).fill(circle({50, 50}, 40), Color::white()).make("dot");
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"

namespace engine {

using Shape = std::function<float(Vec2)>;

namespace shapes {

// A direction on the design grid: 0 degrees points up, angles grow clockwise.
Vec2 direction(float degrees);

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float rx, float ry, float degrees = 0);
Shape box(Vec2 centre, Vec2 half, float cornerRadius = 0);
// A stroke of the given half width from a to b, with round ends.
Shape segment(Vec2 a, Vec2 b, float radius);
Shape polyline(std::vector<Vec2> points, float radius);
// Exact distance to a closed polygon (any winding), grown by `round` for soft corners.
Shape polygon(std::vector<Vec2> points, float round = 0);
// A stroke along a circle from one direction to another (clockwise), with round ends.
Shape arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float halfWidth);
// An egg: a circle of r1 at a narrowing to r2 at b (flames, drops).
Shape taper(Vec2 a, float r1, Vec2 b, float r2);
// Five points, the first straight up.
Shape star(Vec2 centre, float outer, float inner, float round);

Shape unite(std::vector<Shape> parts);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
// The shape grown (positive) or shrunk (negative) by `by` design units.
Shape grow(Shape a, float by);
// Everything below the line y (y down).
Shape below(float y);
// The shape flipped left to right within a picture `width` units wide.
Shape mirrored(Shape a, float width);

}  // namespace shapes

// 0xRRGGBB as a colour.
Color rgb(unsigned hex, float alpha = 1);

class VectorPicture {
 public:
  // designWidth in design units (the height is always 100), drawn at pixelsPer100 pixels high.
  VectorPicture(float designWidth, int pixelsPer100);

  VectorPicture& fill(const Shape& shape, Color color) { return fill(shape, color, color, 0, 100); }
  // A top-to-bottom gradient from yTop to yBottom (design units).
  VectorPicture& fill(const Shape& shape, Color top, Color bottom, float yTop, float yBottom);
  // A darker rim under the shape, then the shape with its gradient.
  VectorPicture& rimmed(const Shape& shape, Color rim, float rimWidth, Color top, Color bottom, float yTop,
                        float yBottom);

  SpriteRef make(std::string name, SpriteBorder border = {}) const;
  // A sprite whose picture is laid out by paint only when its pixels are first asked for (a
  // drawing backend asks, a headless run never does). paint is kept until then, so it must own
  // what it uses.
  static SpriteRef makeWhenUsed(std::string name, float designWidth, int pixelsPer100,
                                std::function<void(VectorPicture&)> paint, SpriteBorder border = {});

 private:
  static constexpr int kMinRowsPerThread = 24;
  void fillRows(const Shape& shape, Color top, Color bottom, float yTop, float yBottom, int begin, int end);
  // The picture as straight-alpha RGBA bytes, top row first.
  std::vector<std::uint8_t> rgba() const;

  int width_;
  int height_;
  float unitsPerPixel_;
  std::vector<Color> premultiplied_;
};

}  // namespace engine
