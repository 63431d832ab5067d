/*
 * Turns engine mesh data into materials, drawn objects, colliders and trigger boxes in the level's
 * object tree. addMeshObject is the main route: it creates the object, lets addMeshRenderer attach
 * the drawing part, and passes the same triangles through trianglesOf for the collider, so what is
 * seen and what is hit agree. No state is kept between calls.
 */
#include "scenes/track/mesh_objects.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace scenes {

using engine::Vec3;

engine::TriangleMesh trianglesOf(const engine::MeshData& mesh) {
  engine::TriangleMesh out;
  out.vertices.reserve(mesh.vertices.size());
  for (const engine::Vertex& v : mesh.vertices) out.vertices.push_back(v.position);
  out.indices = mesh.indices;
  return out;
}

engine::Material texturedMaterial(const engine::TextureHandle& texture, engine::Rgba color, engine::Vec2 tiling) {
  engine::Material m;
  m.texture = texture;
  m.color = color;
  m.textureTiling = tiling;
  return m;
}

engine::Material plainMaterial(engine::Rgba color) {
  engine::Material m;
  m.color = color;
  return m;
}

engine::Material glowingMaterial(engine::Rgba color, engine::Rgba glow) {
  engine::Material m;
  m.color = color;
  m.emission = glow;
  return m;
}

void addMeshRenderer(const BuildContext& ctx, engine::SceneObject& object, const engine::MeshData& mesh,
                     const engine::Material& material, bool castShadows) {
  engine::Renderer* renderer = ctx.world.service<engine::Renderer>();
  // Drawing needs both the renderer service and the texture set; without either, the object keeps
  // its other components and is not drawn.
  if (renderer == nullptr || ctx.textures == nullptr || mesh.empty()) return;
  auto& r = object.addComponent<engine::MeshRenderer>();
  r.mesh = renderer->createMesh(mesh);
  r.material = material;
  r.castShadows = castShadows;
}

engine::SceneObject* addMeshObject(const BuildContext& ctx, engine::SceneObject& parent, std::string name,
                                   const engine::MeshData& mesh, const engine::Material& material, bool solid,
                                   bool castShadows) {
  if (mesh.empty()) return nullptr;
  const bool drawn = ctx.textures != nullptr;
  // A solid mesh that is not drawn still gets an object for its collider; with neither use the
  // result is null, as for an empty mesh.
  if (!drawn && !solid) return nullptr;
  engine::SceneObject& o = ctx.world.createObject(std::move(name), &parent);
  addMeshRenderer(ctx, o, mesh, material, castShadows);
  if (solid) o.addComponent<engine::MeshCollider>().mesh = std::make_shared<engine::TriangleMesh>(trianglesOf(mesh));
  return &o;
}

engine::SceneObject& addVolume(const BuildContext& ctx, std::string name, std::string tag, Vec3 position,
                               engine::Quat rotation, Vec3 size) {
  engine::SceneObject& o = ctx.world.createObject(std::move(name), &ctx.root);
  o.setTag(std::move(tag));
  o.transform().setLocalPosition(position);
  o.transform().setLocalRotation(rotation);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return o;
}

RoadPose roadPose(const TrackPath& path, float distance, float side, float above) {
  // Offsets follow the road's own axes: on a banked stretch, side 3 moves 3 m along the tilted
  // surface, not level.
  const TrackSample s = path.at(distance);
  return {s.position + s.right * side + s.up * above, engine::Quat::lookRotation(s.forward, s.up), s};
}

}  // namespace scenes
