#pragma once
// Small helpers the track builder uses to turn mesh data into scene objects: a drawn mesh
// (when there is a renderer), its collider from the same triangles, trigger volumes.
#include <string>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/render/frame_desc.h"
#include "scenes/track/build_context.h"

namespace scenes {

engine::TriangleMesh trianglesOf(const engine::MeshData& mesh);

// A material with a texture (which may be empty) tiled as given.
engine::Material texturedMaterial(const engine::TextureHandle& texture, engine::Rgba color = engine::Rgba::white(),
                                  engine::Vec2 tiling = {1, 1});
engine::Material plainMaterial(engine::Rgba color);
engine::Material glowingMaterial(engine::Rgba color, engine::Rgba glow);

// A child of `parent` at its origin that draws `mesh`; with `solid` it also collides with it.
// Empty meshes make nothing; the object is returned either way (null for an empty mesh).
engine::SceneObject* addMeshObject(const BuildContext& ctx, engine::SceneObject& parent, std::string name,
                                   const engine::MeshData& mesh, const engine::Material& material, bool solid,
                                   bool castShadows = true);

// Only the drawn part (no object is made without a renderer).
void addMeshRenderer(const BuildContext& ctx, engine::SceneObject& object, const engine::MeshData& mesh,
                     const engine::Material& material, bool castShadows = true);

// A box-shaped trigger volume as a child of the level root.
engine::SceneObject& addVolume(const BuildContext& ctx, std::string name, std::string tag, engine::Vec3 position,
                               engine::Quat rotation, engine::Vec3 size);

// The pose of a placement on the road: the centreline point moved sideways, facing along the
// track with the road's up.
struct RoadPose {
  engine::Vec3 position;
  engine::Quat rotation;
  TrackSample sample;
};
RoadPose roadPose(const TrackPath& path, float distance, float side = 0, float above = 0);

}  // namespace scenes
