/*
 * Turns mesh data and bitmaps into GL objects for the renderer to draw. GlMesh packs vertices and
 * indices into two static buffers recorded in one vertex array, so drawing needs just that array
 * bound. GlTexture uploads a bitmap and sets wrapping and filtering on the texture itself.
 * Samplers holds the same four combinations as sampler objects, which override a texture's own
 * settings while bound and carry the anisotropy. All of it needs a current GL context.
 */
#include "engine/render/gl/gl_mesh.h"

#include "engine/render/gl/gl_api.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/gl/mip_chain.h"
#include "engine/render/gl/vertex_layout.h"

namespace engine::gl {

namespace {

// What the GPU gets per vertex: 36 bytes, colour as normalised bytes.
struct GpuVertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};
// Eight floats make 32 bytes and the colour adds 4. A field added here also needs an entry in the
// setVertexLayout call below.
static_assert(sizeof(GpuVertex) == 36);



}  // namespace

// Up to 65535 vertices the highest valid index is 65534, so 16-bit indices do and halve the
// buffer; 65536 vertices switch to 32 bits. Index 65535 thus stays unused in the short form, where
// WebGL2 would read it as a primitive restart.
GlMesh::GlMesh(ContextRef context, std::uint64_t rendererId, const MeshData& data)
    : Mesh(rendererId, data), count_(static_cast<int>(data.indices.size())), shortIndices_(data.vertices.size() <= 65535) {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  vao_ = VertexArray(context, name);
  glGenBuffers(1, &name);
  vertices_ = Buffer(context, name);
  glGenBuffers(1, &name);
  indices_ = Buffer(context, name);

  std::vector<GpuVertex> gpu;
  gpu.reserve(data.vertices.size());
  for (const Vertex& v : data.vertices) {
    gpu.push_back({{v.position.x, v.position.y, v.position.z},
                   {v.normal.x, v.normal.y, v.normal.z},
                   {v.uv.x, v.uv.y},
                   {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)}});
  }
  // The vertex array records the attribute sources and the element buffer bound while it is
  // current. It is therefore bound before both and released last, so that later binds cannot alter
  // it.
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.size() * sizeof(GpuVertex)), gpu.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  if (shortIndices_) {
    const std::vector<std::uint16_t> small(data.indices.begin(), data.indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(small.size() * 2), small.data(), GL_STATIC_DRAW);
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * 4), data.indices.data(),
                 GL_STATIC_DRAW);
  }
  using enum AttributeType;
  setVertexLayout(sizeof(GpuVertex), {{3, Float, offsetof(GpuVertex, position)},
                                      {3, Float, offsetof(GpuVertex, normal)},
                                      {2, Float, offsetof(GpuVertex, uv)},
                                      {4, NormalizedByte, offsetof(GpuVertex, color)}});
  glBindVertexArray(0);
}

// Leaves the vertex array bound; the caller unbinds it after its last draw.
void GlMesh::draw() const {
  glBindVertexArray(vao_.get());
  glDrawElements(GL_TRIANGLES, count_, shortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
}

GlTexture::GlTexture(ContextRef context, std::uint64_t rendererId, const Bitmap& bitmap, TextureSampling sampling)
    : Texture(rendererId, bitmap.width(), bitmap.height()), sampling_(sampling) {
  GLuint name = 0;
  glGenTextures(1, &name);
  name_ = TextureName(std::move(context), name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Our bitmaps run top row first; GL's v = 0 is the first row uploaded, so v grows downwards
  // in the picture. Procedural textures tile, so nothing depends on it beyond consistency.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.bytes());
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // A mipmapped minifying filter needs a complete mip chain, or GL treats the texture as
  // incomplete, so the chain is uploaded along with it.
  if (sampling.smooth) {
    uploadMipChain(bitmap.bytes(), bitmap.width(), bitmap.height(), 4, 1000);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

}  // namespace engine::gl

namespace engine::gl {

namespace {

bool hasAnisotropicFiltering() {
#ifdef __EMSCRIPTEN__
  // Browsers name their extensions; the GL ES header has no GLEW flags to ask.
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    // Only the ending is compared, because the front of the name varies with the vendor prefix.
    if (name != nullptr && std::string_view(name).ends_with("texture_filter_anisotropic")) return true;
  }
  return false;
#else
  return GLEW_EXT_texture_filter_anisotropic || GLEW_ARB_texture_filter_anisotropic;
#endif
}

}  // namespace

// The index must match forSampling: bit 0 is smooth and bit 1 is repeat, so sampler 2 repeats with
// nearest filtering and sampler 3 repeats with mipmaps.
Samplers::Samplers(const ContextRef& context) {
  for (int i = 0; i < 4; ++i) {
    GLuint name = 0;
    glGenSamplers(1, &name);
    samplers_[i] = Sampler(context, name);
    const bool repeat = i >= 2, smooth = i % 2 == 1;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  }
  if (hasAnisotropicFiltering()) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
}

void Samplers::setAnisotropy(float level) {
  // The limit stays 1 without the extension, and the parameter must not be set then. Otherwise the
  // level is clamped: 16 on a device that allows 8 gives 8, and 0 gives 1.
  if (maxAnisotropy_ <= 1) return;
  const float value = std::clamp(level, 1.0f, maxAnisotropy_);
  // Samplers 1 and 3 are the smooth ones; the nearest ones are left as they are.
  for (int i = 1; i < 4; i += 2) glSamplerParameterf(samplers_[i].get(), GL_TEXTURE_MAX_ANISOTROPY_EXT, value);
}

}  // namespace engine::gl
