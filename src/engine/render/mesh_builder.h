#pragma once
// Primitive meshes built in code. Each is centred on the origin of its bounding box unless said
// otherwise, carries unit normals and uv 0..1 (tile with the material), and white vertex colour
// unless a colour is given.
#include "engine/render/mesh_data.h"

namespace engine::mesh {

// Six faces of four vertices each (24 vertices, 36 indices), hard edges. With uvScale > 0 the
// uv run uvScale per metre of face instead of 0..1, so long blocks do not stretch a texture.
MeshData box(Vec3 size, Rgba color = Rgba::white(), float uvScale = 0);

// A ramp filling the box of the given size: its slope rises from the low edge at -Z to the full
// height at +Z, so anything moving along +Z climbs it. 18 vertices, 24 indices.
MeshData wedge(Vec3 size, Rgba color = Rgba::white());

// Upright cylinder (axis Y) with flat caps; smooth sides.
MeshData cylinder(float radius, float height, int segments = 24, Rgba color = Rgba::white());

// UV sphere; segments around Y, rings from pole to pole.
MeshData sphere(float radius, int segments = 24, int rings = 16, Rgba color = Rgba::white());

// Flat ground facing +Y in the XZ plane, split into cells x cells squares.
MeshData plane(Vec2 size, int cells = 1, Rgba color = Rgba::white());

}  // namespace engine::mesh
