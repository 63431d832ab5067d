#include "scenes/track/road_objects.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "scenes/track/mesh_objects.h"
#include "scenes/track/road_builder.h"
#include "scenes/track/road_paint.h"

namespace scenes {
namespace {

using engine::Rgba;

constexpr float kBarrierHeight = 0.9f;
constexpr float kBarrierWidth = 0.45f;

const char* partName(RoadKind k) {
  switch (k) {
    case RoadKind::Plank: return "Plank";
    case RoadKind::Platform: return "Platform";
    case RoadKind::Kicker: return "Kicker";
    case RoadKind::Landing: return "Landing";
    case RoadKind::Road: break;
  }
  return "Road";
}

engine::TextureHandle surfaceTexture(const BuildContext& ctx, const TrackTextures& t, RoadKind k) {
  switch (k) {
    case RoadKind::Plank: return t.planks;
    case RoadKind::Platform: return t.concrete;
    case RoadKind::Kicker: return t.hazard;
    case RoadKind::Road:
    case RoadKind::Landing: break;
  }
  return roadTexture(ctx.world, ctx.style.road);
}

const SurfaceTraits& surfaceTraits(const SurfaceTable& t, RoadKind k) {
  switch (k) {
    case RoadKind::Plank: return t.wood;
    case RoadKind::Platform:
    case RoadKind::Road:
    case RoadKind::Kicker:
    case RoadKind::Landing: break;
  }
  return t.asphalt;
}

// Both sides' walls as closed boxes swept along the part: inner face where the rail's inner face
// is, reaching from under the slab to well above any car.
Profile barrierWallProfile(float halfWidth, float depth) {
  Profile p;
  for (const float side : {-1.0f, 1.0f}) {
    const float in = side * halfWidth, out = side * (halfWidth + kBarrierWallThickness);
    const engine::Vec2 a{in, -depth}, b{in, kBarrierWallHeight}, c{out, kBarrierWallHeight}, d{out, -depth};
    p.segments.push_back({a, b});
    p.segments.push_back({b, c});
    p.segments.push_back({c, d});
    p.segments.push_back({d, a});
  }
  return p;
}

// The static bodies of the road: consecutive parts with the same surface share one triangle
// mesh, up to a size, so a level makes a few bodies rather than one per part (the broadphase
// grows worse than linearly with its static bodies: 24,000 of them took a minute to insert).
class RoadBodies {
 public:
  RoadBodies(const BuildContext& ctx, std::string prefix) : ctx_(ctx), prefix_(std::move(prefix)) {}
  ~RoadBodies() { flush(); }
  RoadBodies(const RoadBodies&) = delete;
  RoadBodies& operator=(const RoadBodies&) = delete;

  void add(const engine::MeshData& mesh, const engine::SurfaceMaterial& surface) {
    if (mesh.empty()) return;
    if (!(surface == surface_) || triangles_.indices.size() + mesh.indices.size() > kMaxIndices) flush();
    surface_ = surface;
    const auto base = static_cast<std::uint32_t>(triangles_.vertices.size());
    for (const engine::Vertex& v : mesh.vertices) triangles_.vertices.push_back(v.position);
    for (const std::uint32_t i : mesh.indices) triangles_.indices.push_back(base + i);
  }

 private:
  // About 2,700 triangles: a few hundred metres of road with its slab.
  static constexpr std::size_t kMaxIndices = 8192;

  void flush() {
    if (triangles_.indices.empty()) return;
    engine::SceneObject& o = ctx_.world.createObject(fmt::format("{}{}", prefix_, count_++), &ctx_.root);
    auto& collider = o.addComponent<engine::MeshCollider>();
    collider.mesh = std::make_shared<engine::TriangleMesh>(std::move(triangles_));
    collider.surface = surface_;
    triangles_ = {};
  }

  const BuildContext& ctx_;
  std::string prefix_;
  engine::TriangleMesh triangles_;
  engine::SurfaceMaterial surface_;
  int count_ = 0;
};

// The road picture carries its colours; a platform's plain concrete wears the road's colour.
Rgba surfaceTint(RoadKind k, Rgba road) { return k == RoadKind::Platform ? road : Rgba::white(); }

// Racing roads end in a tyre wall, so a car that rolls on past the finish stops at the end of
// the road instead of running off across the country.
void buildRoadEnd(const BuildContext& ctx) {
  if (ctx.stunt() || ctx.layout.samples.empty()) return;
  const TrackSample& end = ctx.layout.samples.back();
  const engine::Vec3 size{end.halfWidth * 2 + 2 * kBarrierWidth, 1.4f, 1.5f};
  engine::SceneObject& wall = ctx.world.createObject("RoadEnd", &ctx.root);
  wall.transform().setLocalPosition(end.position + end.up * (size.y * 0.5f) - end.forward * (size.z * 0.5f));
  wall.transform().setLocalRotation(engine::Quat::lookRotation(end.forward, end.up));
  auto& collider = wall.addComponent<engine::BoxCollider>();
  collider.size = size;
  collider.surface = surfaceMaterial(ctx.level.surfaces.barrier);
  if (ctx.textures != nullptr)
    addMeshRenderer(ctx, wall, engine::mesh::box(size),
                    texturedMaterial(ctx.textures->hazard, Rgba::white(), {size.x / 2, 1}));
}

}  // namespace

engine::SurfaceMaterial surfaceMaterial(const SurfaceTraits& traits) {
  return {traits.grip, traits.rollingDrag, traits.slideFriction};
}

float roadThickness(const LevelData& level) { return level.family == LevelFamily::Stunt ? 1.2f : 0.6f; }

void buildRoads(const BuildContext& ctx) {
  const TrackTextures* t = ctx.textures;
  RoadBodies roadBodies(ctx, "RoadBody");
  RoadBodies wallBodies(ctx, "BarrierWall");
  const engine::SurfaceMaterial barrier = surfaceMaterial(ctx.level.surfaces.barrier);
  for (size_t i = 0; i < ctx.layout.roads.size(); ++i) {
    const RoadPart& part = ctx.layout.roads[i];
    RoadStyle style;
    style.width = part.width;
    style.thickness = roadThickness(ctx.level);
    // A kicker is a solid wedge: its slab reaches down past the road it rises from.
    if (part.kind == RoadKind::Kicker) style.thickness += ctx.level.pieces[static_cast<size_t>(part.piece)].rise;
    style.barriers = part.barriers;
    style.barrierHeight = kBarrierHeight;
    style.barrierWidth = kBarrierWidth;
    // The road picture covers a square of road; planks show boards a couple of metres apart.
    style.surfaceVPerMetre = part.kind == RoadKind::Plank ? 0.5f : 1.0f / part.width;
    style.barrierVPerMetre = 0.25f;
    const RoadMeshes meshes = buildRoad(style, part.path);

    roadBodies.add(meshes.surface, surfaceMaterial(surfaceTraits(ctx.level.surfaces, part.kind)));
    roadBodies.add(meshes.body, surfaceMaterial(surfaceTraits(ctx.level.surfaces, part.kind)));
    if (part.barriers) wallBodies.add(extrude(barrierWallProfile(part.width * 0.5f, style.thickness), part.path), barrier);
    if (t == nullptr) continue;
    const std::string name = fmt::format("{}{}", partName(part.kind), i);
    engine::SceneObject& o = ctx.world.createObject(name, &ctx.root);
    addMeshRenderer(ctx, o, meshes.surface, texturedMaterial(surfaceTexture(ctx, *t, part.kind), surfaceTint(part.kind, ctx.style.road.surface)));
    addMeshObject(ctx, o, name + "Slab", meshes.body,
                  texturedMaterial(t->concrete, ctx.style.bodyTint, {0.25f, 1}), false);
    addMeshObject(ctx, o, name + "Barriers", meshes.barriers, texturedMaterial(t->barrier, ctx.style.barrierTint),
                  false);
  }
  buildRoadEnd(ctx);
}

}  // namespace scenes
