#pragma once
// Cheap scenery shapes (buildings, trees, palms, rocks, cacti, street lights, huts, pillars,
// floating islands, clouds), each made of a few boxes, cylinders and spheres standing on y = 0,
// and a collector that merges them into a few meshes per stretch of track, so a level full of
// scenery is still a handful of draw items.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/mesh_data.h"

namespace scenes {

// Scenery that glows (lit windows, lamps) or floats in the sky draws with its own material;
// edge lights shine in their own colour, unlit.
enum class DecorLayer { Solid, Glow, Cloud, Lamp };

class DecorCollector {
 public:
  explicit DecorCollector(float chunkLength) : chunkLength_(chunkLength) {}
  // `distance` along the track picks the stretch the piece is merged into.
  void add(float distance, DecorLayer layer, const engine::MeshData& mesh, const engine::Mat4& at);
  // Where each added piece ended up (its own box and where it stands), so its place can be
  // checked against the road.
  struct Placed {
    engine::Bounds local;
    engine::Mat4 at;
  };
  void addPlaced(const Placed& placed) { placed_.push_back(placed); }
  const std::map<std::pair<int, DecorLayer>, engine::MeshData>& chunks() const { return chunks_; }
  const std::vector<Placed>& placed() const { return placed_; }

 private:
  float chunkLength_;
  std::map<std::pair<int, DecorLayer>, engine::MeshData> chunks_;
  std::vector<Placed> placed_;
};

// One scenery piece: its solid part, plus the glowing part where it has one.
struct DecorPiece {
  engine::MeshData solid;
  engine::MeshData glow;
  engine::MeshData cloud;
  engine::MeshData lamp;
  float radius = 1;  // footprint, for keeping it off the road
};

namespace decor {

DecorPiece building(engine::Vec3 size, engine::Rgba color, bool litWindows);
DecorPiece tree(float height, engine::Rgba foliage);
DecorPiece palm(float height, engine::Rgba foliage);
DecorPiece rock(float size, engine::Rgba color, engine::Random& random);
DecorPiece cactus(float height);
DecorPiece mesa(engine::Vec3 size, engine::Rgba color);
DecorPiece streetLight(bool lit);
DecorPiece hut(engine::Rgba color);
DecorPiece pillar(float radius, float height, engine::Rgba color);
DecorPiece island(float radius, engine::Rgba rock, engine::Rgba grass);
DecorPiece cloud(float size, engine::Random& random);
DecorPiece edgeLight(engine::Rgba color);

}  // namespace decor

// Adds every part of the piece at the given spot.
void addPiece(DecorCollector& into, float distance, const DecorPiece& piece, const engine::Mat4& at);

}  // namespace scenes
