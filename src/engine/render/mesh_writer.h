#pragma once
// Appends vertices and faces to a MeshData and takes care of winding: every face is given the
// direction it should face, and its corners are ordered to match (see mesh_data.h).
#include <cstdint>

#include "engine/render/mesh_data.h"

namespace engine {

class MeshWriter {
 public:
  explicit MeshWriter(MeshData& mesh) : mesh_(mesh) {}

  std::uint32_t vertex(const Vertex& v);
  std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv, Rgba color);

  // One triangle of existing vertices, turned so that its front faces `facing`.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 facing);
  // Two triangles over four existing vertices given in order around the quad.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vec3 facing);

  // A flat rectangle: centre, half-extent vectors along its width and height, one normal, uv 0..1
  // (or uvScale per metre when uvScale > 0).
  void rectangle(Vec3 center, Vec3 halfRight, Vec3 halfUp, Rgba color, float uvScale = 0);

 private:
  MeshData& mesh_;
};

}  // namespace engine
