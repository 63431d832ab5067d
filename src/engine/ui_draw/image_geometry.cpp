#include "engine/ui_draw/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui_draw/fill_geometry.h"
#include "engine/ui_draw/ui_mesh.h"

namespace engine {

namespace {

constexpr float kEdgeMargin = 1.5f;  // pixels of geometry past an edge, for its antialiasing
constexpr float kFeather = 1.0f;     // pixels over which a radial cut fades out

// Makes vertices of one shape: its rectangle, corner radius and texture mapping.
class ShapeVertices {
 public:
  ShapeVertices(UiMesh& mesh, const ImageDraw& image) : mesh_(mesh), image_(image), center_(image.rect.center()) {
    const float maxRadius = std::min(image.rect.width, image.rect.height) * 0.5f;
    radius_ = std::clamp(image.cornerRadius, 0.0f, maxRadius);
  }
  // A vertex at p, its texture coordinate following p over the whole rectangle.
  std::uint32_t at(Vec2 p, float alpha = 1) const {
    const Rect& r = image_.rect;
    return at(p, {(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}, alpha);
  }
  std::uint32_t at(Vec2 p, Vec2 uv, float alpha = 1) const {
    UiVertex v;
    v.x = p.x;
    v.y = p.y;
    v.u = uv.x;
    v.v = uv.y;
    setColor(v, image_.color.withAlpha(image_.color.a * alpha));
    v.localX = p.x - center_.x;
    v.localY = p.y - center_.y;
    v.shape[0] = image_.rect.width * 0.5f;
    v.shape[1] = image_.rect.height * 0.5f;
    v.shape[2] = radius_;
    v.mode = static_cast<float>(image_.sprite ? UiVertexMode::Sprite : UiVertexMode::Shape);
    return mesh_.vertex(v);
  }
  void rect(const Rect& r) const {
    mesh_.quad(at(r.min()), at({r.xMax(), r.y}), at(r.max()), at({r.x, r.yMax()}));
  }

 private:
  UiMesh& mesh_;
  const ImageDraw& image_;
  Vec2 center_;
  float radius_ = 0;
};

Vec2 unit(Vec2 v) {
  const float l = std::hypot(v.x, v.y);
  return l > 0 ? v * (1.0f / l) : Vec2{};
}

// The covered part of a linear fill, pushed past the rectangle's own edges only.
Rect withMargins(const Rect& part, const Rect& whole) {
  const float left = part.x == whole.x ? kEdgeMargin : 0;
  const float bottom = part.y == whole.y ? kEdgeMargin : 0;
  const float right = part.xMax() == whole.xMax() ? kEdgeMargin : 0;
  const float top = part.yMax() == whole.yMax() ? kEdgeMargin : 0;
  return Rect::fromMinMax({part.x - left, part.y - bottom}, {part.xMax() + right, part.yMax() + top});
}

void appendRadial(UiMesh& mesh, const ShapeVertices& shape, const ImageDraw& image) {
  const RadialFillShape fill = radialFillShape(image.rect, image.fillOrigin, image.fillClockwise, image.fillAmount);
  if (fill.points.empty()) return;
  if (fill.full) {
    shape.rect(withMargins(image.rect, image.rect));
    return;
  }
  const Vec2 c = fill.points[0];
  std::vector<Vec2> rim(fill.points.begin() + 1, fill.points.end());
  // Out along each ray past the rectangle's edge; the rays themselves keep their direction.
  for (Vec2& p : rim) p = p + unit(p - c) * kEdgeMargin;
  const std::uint32_t centre = shape.at(c);
  std::uint32_t previous = shape.at(rim[0]);
  for (std::size_t i = 1; i < rim.size(); ++i) {
    const std::uint32_t next = shape.at(rim[i]);
    mesh.triangle(centre, previous, next);
    previous = next;
  }
  // A feather outside each cut ray, fading to nothing, so the cut is as smooth as the edges.
  const auto feather = [&](Vec2 edge, Vec2 inside) {
    Vec2 n = unit({-(edge.y - c.y), edge.x - c.x});
    if ((inside.x - c.x) * n.x + (inside.y - c.y) * n.y > 0) n = n * -1.0f;
    const Vec2 off = n * kFeather;
    mesh.quad(shape.at(c), shape.at(edge), shape.at(edge + off, 0), shape.at(c + off, 0));
  };
  feather(rim.front(), rim[1]);
  feather(rim.back(), rim[rim.size() - 2]);
}

void appendSliced(UiMesh& mesh, const ShapeVertices& shape, const ImageDraw& image) {
  const Sprite& s = *image.sprite;
  const Rect& r = image.rect;
  const SpriteBorder& b = s.border();
  float left = b.left * image.borderScale, right = b.right * image.borderScale;
  float bottom = b.bottom * image.borderScale, top = b.top * image.borderScale;
  // Borders wider than the rectangle shrink together, as far as they must.
  if (const float w = left + right; w > r.width) {
    left *= r.width / w;
    right *= r.width / w;
  }
  if (const float h = bottom + top; h > r.height) {
    bottom *= r.height / h;
    top *= r.height / h;
  }
  const float sw = static_cast<float>(s.width()), sh = static_cast<float>(s.height());
  const std::array<float, 4> xs{r.x, r.x + left, r.xMax() - right, r.xMax()};
  const std::array<float, 4> ys{r.y, r.y + bottom, r.yMax() - top, r.yMax()};
  const std::array<float, 4> us{0, b.left / sw, 1 - b.right / sw, 1};
  const std::array<float, 4> vs{1, 1 - b.bottom / sh, b.top / sh, 0};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const auto c0 = static_cast<std::size_t>(col), c1 = c0 + 1, r0 = static_cast<std::size_t>(row), r1 = r0 + 1;
      if (xs[c1] <= xs[c0] || ys[r1] <= ys[r0]) continue;
      mesh.quad(shape.at({xs[c0], ys[r0]}, {us[c0], vs[r0]}), shape.at({xs[c1], ys[r0]}, {us[c1], vs[r0]}),
                shape.at({xs[c1], ys[r1]}, {us[c1], vs[r1]}), shape.at({xs[c0], ys[r1]}, {us[c0], vs[r1]}));
    }
}

}  // namespace

void appendImage(UiMesh& mesh, const ImageDraw& image) {
  if (image.rect.empty() || image.color.a <= 0) return;
  const ShapeVertices shape(mesh, image);
  if (image.type == ImageType::Filled) {
    if (image.fillMethod == FillMethod::Radial360) {
      appendRadial(mesh, shape, image);
      return;
    }
    const Rect part = linearFillRect(image.rect, image.fillMethod, image.fillOrigin, image.fillAmount);
    if (!part.empty()) shape.rect(withMargins(part, image.rect));
    return;
  }
  if (image.type == ImageType::Sliced && image.sprite) {
    appendSliced(mesh, shape, image);
    return;
  }
  shape.rect(withMargins(image.rect, image.rect));
}

}  // namespace engine
