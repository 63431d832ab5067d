/*
 * Describes interleaved vertices to GL by walking a table, where an entry's position becomes its
 * attribute index, so the order must match the shader's input locations. Byte components reach the
 * shader scaled to 0..1, so 255 reads as 1.0.
 */
#include "engine/render/gl/vertex_layout.h"

#include "engine/render/gl/gl_api.h"

#include <cstdint>

namespace engine::gl {

void setVertexLayout(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
  GLuint index = 0;
  for (const VertexAttribute& a : attributes) {
    const bool byte = a.type == AttributeType::NormalizedByte;
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, a.components, byte ? GL_UNSIGNED_BYTE : GL_FLOAT, byte ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a.offset)));
    ++index;
  }
}

}  // namespace engine::gl
