#pragma once
// Lofted shells: rounded cross-sections placed along the car and skinned into one smooth
// surface, capped at both ends. Car bodies, cabins, nose cones and side pods are all lofts; the
// side silhouette comes from how the stations rise and fall, the plan view from their widths.
#include <vector>

#include "engine/render/mesh_data.h"

namespace scenes {

// One cross-section, at a point along the car.
struct LoftStation {
  float z = 0;
  float bottom = 0;     // y of the underside
  float top = 1;        // y of the crown
  float halfWidth = 1;  // at the widest line (the waist)
  float crown = 1;      // half width near the top as a share of halfWidth: tumblehome, narrow roofs
};

// The cross-section is a superellipse: exponent 2 is an ellipse, higher is boxier.
struct LoftShape {
  float topRoundness = 3.0f;
  float bottomRoundness = 6.0f;
  float waist = 0.4f;  // height of the widest line, as a share from bottom to top
  int segments = 24;   // around the section
};

// Stations from the rear to the front (z rising).
struct Loft {
  std::vector<LoftStation> stations{};
  LoftShape shape{};
  float xOffset = 0;  // centre line of the loft (side pods, stripes)
};

// The skinned, capped mesh: smooth normals over the skin, flat caps. Empty with fewer than two
// stations.
engine::MeshData loftMesh(const Loft& loft, engine::Rgba color = engine::Rgba::white());

// The station at z, interpolated linearly between neighbours (clamped at the ends).
LoftStation stationAt(const std::vector<LoftStation>& stations, float z);

// The stations with extra ones interpolated at the given z values (those inside the range).
std::vector<LoftStation> withStationsAt(std::vector<LoftStation> stations, const std::vector<float>& zs);

// Height of the upper surface of a station's section at distance x from its centre line.
float crownHeightAt(const LoftStation& station, const LoftShape& shape, float x);

// Half width of a station's section at height y (its widest when y is at or below the waist, 0
// above the crown).
float flankHalfWidthAt(const LoftStation& station, const LoftShape& shape, float y);

}  // namespace scenes
