#pragma once
// Engine-internal: the attribute layout of interleaved vertices, described as a table.
#include <cstddef>
#include <initializer_list>

namespace engine::gl {

enum class AttributeType { Float, NormalizedByte };

struct VertexAttribute {
  int components;
  AttributeType type;
  std::size_t offset;  // bytes from the start of a vertex
};

// Enables attributes 0..n-1 of the bound vertex array, in the listed order, over the bound array
// buffer of vertices `stride` bytes apart.
void setVertexLayout(std::size_t stride, std::initializer_list<VertexAttribute> attributes);

}  // namespace engine::gl
