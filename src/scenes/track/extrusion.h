#pragma once
// Sweeps a cross-section along a path: the general tool behind roads, barriers, tubes and rails.
#include <vector>

#include "engine/render/mesh_data.h"
#include "scenes/track/sweep_path.h"

namespace scenes {

// One straight edge of a cross-section, in the path frame's (right, up) plane as seen looking
// along the path. Its front faces to the left of the direction from `from` to `to`: walk a
// closed outline clockwise and every face points outwards; a road top runs from its left edge
// to its right edge. Each segment gets its own normals, so corners stay sharp.
struct ProfileSegment {
  engine::Vec2 from{};
  engine::Vec2 to{};
  engine::Rgba color = engine::Rgba::white();
  float uFrom = 0;  // texture u at `from` and `to`
  float uTo = 1;
};

struct Profile {
  std::vector<ProfileSegment> segments{};
};

struct ExtrudeOptions {
  // Texture v per metre along the path (0.1 repeats the texture every 10 m).
  float vPerMetre = 0.1f;
};

// One quad strip per profile segment along the path; an empty mesh when the path has fewer than
// two frames.
engine::MeshData extrude(const Profile& profile, const Path& path, const ExtrudeOptions& options = {});

}  // namespace scenes
