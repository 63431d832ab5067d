/*
 * Turns a row of cross-sections into a closed mesh and answers questions about its surface.
 * loftMesh samples every station at the same angles, joins neighbouring rings with quads, smooths
 * the skin's normals and then adds flat caps. The height and width queries sample the same section
 * curve, so parts placed with them follow the body's shape. Stations must be sorted by rising z,
 * both for the lookup and for the skin to face outwards.
 */
#include "scenes/cars/loft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/mesh_writer.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kMinSize = 0.005f;  // a section never collapses to a line, so normals stay defined

// Raises the magnitude and puts the sign back, because pow of a negative base with a fractional
// exponent is NaN.
float signedPow(float v, float e) { return std::copysign(std::pow(std::fabs(v), e), v); }

// Point of the section at angle a (0 = right flank at the waist, counter-clockwise seen from
// behind), relative to the loft's centre line.
Vec2 sectionPoint(const LoftStation& s, const LoftShape& shape, float a) {
  const float c = std::cos(a);
  const float sn = std::sin(a);
  const float n = sn >= 0 ? shape.topRoundness : shape.bottomRoundness;
  // With n = 2 the exponent is 1 and the curve is a plain ellipse. With n = 6, the cosine 0.707 at
  // 45 degrees becomes about 0.89, which pushes the corner outwards.
  const float ux = signedPow(c, 2.0f / n);
  const float uy = signedPow(sn, 2.0f / n);
  const float height = std::max(s.top - s.bottom, kMinSize);
  const float waistY = s.bottom + shape.waist * height;
  // The parts above and below the waist are scaled separately. For bottom 0.20, top 0.72 and waist
  // 0.35, the waist lies at 0.382, leaving 0.338 above it and 0.182 below.
  const float y = waistY + uy * (uy >= 0 ? s.bottom + height - waistY : waistY - s.bottom);
  const float halfWidth = std::max(s.halfWidth, kMinSize);
  // Only the upper part narrows: a crown of 0.88 gives 0.94 of the width at uy = 0.5 and 0.88 at
  // the top.
  const float narrowing = uy > 0 ? engine::lerpf(1.0f, s.crown, uy) : 1.0f;
  return {halfWidth * ux * narrowing, y};
}

float angleOf(int j, int segments) { return 2 * engine::kPi * static_cast<float>(j) / static_cast<float>(segments); }

// Adds up the face normals at each vertex, so the normals must start at zero. Both loops run to
// the end of the mesh, so call this while the skin is the last thing in it.
void smoothNormals(engine::MeshData& mesh, std::uint32_t firstVertex, std::size_t firstIndex) {
  for (std::size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3) {
    engine::Vertex& a = mesh.vertices[mesh.indices[i]];
    engine::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    engine::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 face = engine::cross(b.position - a.position, c.position - a.position);  // area-weighted
    a.normal += face;
    b.normal += face;
    c.normal += face;
  }
  for (std::size_t v = firstVertex; v < mesh.vertices.size(); ++v) {
    const Vec3 n = engine::normalize(mesh.vertices[v].normal);
    // A vertex whose faces cancel out or have no area has no usable direction and points up
    // instead.
    mesh.vertices[v].normal = engine::length(n) > 0.5f ? n : Vec3::up();
  }
}

// The ring is copied into new vertices, so the cap's flat normal does not mix with the skin's
// smooth ones and the rim stays a hard edge.
void cap(engine::MeshWriter& w, const std::vector<Vec3>& ring, Vec3 facing, engine::Rgba color) {
  Vec3 centre{};
  for (const Vec3& p : ring) centre += p;
  centre = centre / static_cast<float>(ring.size());
  const auto mid = w.vertex(centre, facing, {0.5f, 0.5f}, color);
  for (const Vec3& p : ring) w.vertex(p, facing, {0, 0}, color);
  const auto count = static_cast<std::uint32_t>(ring.size());
  for (std::uint32_t j = 0; j < count; ++j) w.triangle(mid, mid + 1 + j, mid + 1 + (j + 1) % count, facing);
}

}  // namespace

engine::MeshData loftMesh(const Loft& loft, engine::Rgba color) {
  engine::MeshData out;
  const std::vector<LoftStation>& st = loft.stations;
  // Two stations are the least that make a skin; this also keeps the division by rings.size() - 1
  // below from being by zero.
  if (st.size() < 2) return out;
  const int n = std::max(loft.shape.segments, 4);
  const auto segments = static_cast<std::uint32_t>(n);
  engine::MeshWriter w(out);

  std::vector<std::vector<Vec3>> rings;
  rings.reserve(st.size());
  for (const LoftStation& s : st) {
    std::vector<Vec3> ring;
    ring.reserve(segments);
    for (int j = 0; j < n; ++j) {
      const Vec2 p = sectionPoint(s, loft.shape, angleOf(j, n));
      ring.push_back({p.x + loft.xOffset, p.y, s.z});
    }
    rings.push_back(std::move(ring));
  }

  const auto skin = static_cast<std::uint32_t>(out.vertices.size());
  const std::size_t skinIndices = out.indices.size();
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const float v = static_cast<float>(i) / static_cast<float>(rings.size() - 1);
    for (std::uint32_t j = 0; j < segments; ++j) {
      // The normal is left at zero for smoothNormals to fill. The ring has no repeated seam
      // vertex, so the shading is smooth there too.
      w.vertex(rings[i][j], Vec3{}, {static_cast<float>(j) / static_cast<float>(segments), v}, color);
    }
  }
  for (std::uint32_t i = 0; i + 1 < rings.size(); ++i) {
    for (std::uint32_t j = 0; j < segments; ++j) {
      const std::uint32_t a = skin + i * segments + j;
      // The modulo closes the ring: with 28 segments, j = 27 joins back to vertex 0 of the same
      // ring.
      const std::uint32_t b = skin + i * segments + (j + 1) % segments;
      const std::uint32_t c = b + segments;
      const std::uint32_t d = a + segments;
      // The diagonals' cross product points out of the skin for a ring walked counter-clockwise
      // (seen from behind) with z rising from ring to ring.
      const Vec3 facing = engine::cross(out.vertices[c].position - out.vertices[a].position,
                                        out.vertices[d].position - out.vertices[b].position);
      w.quad(a, b, c, d, facing);
    }
  }
  smoothNormals(out, skin, skinIndices);
  cap(w, rings.front(), {0, 0, -1}, color);
  cap(w, rings.back(), {0, 0, 1}, color);
  return out;
}

LoftStation stationAt(const std::vector<LoftStation>& stations, float z) {
  if (stations.empty()) return {};
  // Beyond the ends the shape is that of the end station, but the z asked for is kept.
  if (z <= stations.front().z) return {z, stations.front().bottom, stations.front().top, stations.front().halfWidth,
                                       stations.front().crown};
  if (z >= stations.back().z) return {z, stations.back().bottom, stations.back().top, stations.back().halfWidth,
                                      stations.back().crown};
  // The two checks above leave z strictly between the ends, so the search finds a station and it
  // is never the first, which makes next - 1 valid.
  const auto next = std::find_if(stations.begin(), stations.end(), [z](const LoftStation& s) { return s.z >= z; });
  const LoftStation& b = *next;
  const LoftStation& a = *(next - 1);
  const float t = (z - a.z) / std::max(b.z - a.z, 1e-6f);
  return {z, engine::lerpf(a.bottom, b.bottom, t), engine::lerpf(a.top, b.top, t),
          engine::lerpf(a.halfWidth, b.halfWidth, t), engine::lerpf(a.crown, b.crown, t)};
}

std::vector<LoftStation> withStationsAt(std::vector<LoftStation> stations, const std::vector<float>& zs) {
  if (stations.size() < 2) return stations;
  const float front = stations.back().z;
  const float rear = stations.front().z;
  std::vector<LoftStation> added;
  for (const float z : zs) {
    // The ends are excluded as well, since stations already stand there.
    if (z <= rear || z >= front) continue;
    const bool present = std::any_of(stations.begin(), stations.end(),
                                     [z](const LoftStation& s) { return std::fabs(s.z - z) < 1e-4f; });
    // New stations are collected apart, so the list being interpolated stays sorted and unchanged
    // until the loop is done.
    if (!present) added.push_back(stationAt(stations, z));
  }
  stations.insert(stations.end(), added.begin(), added.end());
  std::sort(stations.begin(), stations.end(), [](const LoftStation& a, const LoftStation& b) { return a.z < b.z; });
  return stations;
}

// Walks up from the waist until the curve comes in to |x|, then interpolates between the last two
// samples. An x at or beyond the widest point gives the waist height.
float crownHeightAt(const LoftStation& station, const LoftShape& shape, float x) {
  constexpr int kSamples = 64;  // over the right quarter, from the waist to the crown
  const float ax = std::fabs(x);
  Vec2 previous = sectionPoint(station, shape, 0);
  if (ax >= previous.x) return previous.y;
  for (int k = 1; k <= kSamples; ++k) {
    const Vec2 p = sectionPoint(station, shape, 0.5f * engine::kPi * static_cast<float>(k) / kSamples);
    if (p.x <= ax) {
      const float t = (previous.x - ax) / std::max(previous.x - p.x, 1e-6f);
      return engine::lerpf(previous.y, p.y, t);
    }
    previous = p;
  }
  return previous.y;
}

// The same walk as crownHeightAt, but stopping on height and returning the width there. x is
// measured from the loft's centre line, so xOffset is not included.
float flankHalfWidthAt(const LoftStation& station, const LoftShape& shape, float y) {
  constexpr int kSamples = 64;
  Vec2 previous = sectionPoint(station, shape, 0);
  if (y <= previous.y) return previous.x;
  for (int k = 1; k <= kSamples; ++k) {
    const Vec2 p = sectionPoint(station, shape, 0.5f * engine::kPi * static_cast<float>(k) / kSamples);
    if (p.y >= y) {
      const float t = (y - previous.y) / std::max(p.y - previous.y, 1e-6f);
      return engine::lerpf(previous.x, p.x, t);
    }
    previous = p;
  }
  return 0;
}

}  // namespace scenes
