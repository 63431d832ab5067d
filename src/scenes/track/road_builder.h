#pragma once
// Road and track pieces: a slab with a driving surface and optional side barriers, swept along
// any path (see sweep_path.h for straights, curves, banked turns and slopes). The three parts
// come as separate meshes so each can wear its own material (road texture, concrete, stripes).
#include "scenes/track/extrusion.h"

namespace scenes {

struct RoadStyle {
  float width = 10;           // driving surface, edge to edge
  float thickness = 0.6f;     // slab below the surface
  bool barriers = true;
  float barrierHeight = 0.9f;
  float barrierWidth = 0.4f;  // barriers stand on the slab outside the driving surface
  // Texture repeats along the road: the surface texture covers width x width by default.
  float surfaceVPerMetre = 0.1f;
  float barrierVPerMetre = 0.25f;
  engine::Rgba surfaceColor = engine::Rgba::white();
  engine::Rgba bodyColor = engine::Rgba::white();
  engine::Rgba barrierColor = engine::Rgba::white();
};

struct RoadMeshes {
  engine::MeshData surface{};   // top, u 0..1 from the left edge to the right edge
  engine::MeshData body{};      // underside and outer sides of the slab
  engine::MeshData barriers{};  // empty without barriers
};

// Cross-sections of the parts (surface on y = 0, centred on x = 0).
Profile roadSurfaceProfile(const RoadStyle& style);
Profile roadBodyProfile(const RoadStyle& style);
Profile roadBarrierProfile(const RoadStyle& style);

RoadMeshes buildRoad(const RoadStyle& style, const Path& path);

}  // namespace scenes
