/*
 * Each functor releases one GL object by name; most GL delete calls take a count and an array, so
 * the address of the by-value parameter serves as a one-element array, while glDeleteProgram takes
 * the name itself.
 */
#include "engine/render/gl/gl_resource.h"

#include "engine/render/gl/gl_api.h"

namespace engine::gl {

void BufferDeleter::operator()(unsigned name) const { glDeleteBuffers(1, &name); }
void VertexArrayDeleter::operator()(unsigned name) const { glDeleteVertexArrays(1, &name); }
void TextureDeleter::operator()(unsigned name) const { glDeleteTextures(1, &name); }
void FramebufferDeleter::operator()(unsigned name) const { glDeleteFramebuffers(1, &name); }
void RenderbufferDeleter::operator()(unsigned name) const { glDeleteRenderbuffers(1, &name); }
void ProgramDeleter::operator()(unsigned name) const { glDeleteProgram(name); }
void SamplerDeleter::operator()(unsigned name) const { glDeleteSamplers(1, &name); }

}  // namespace engine::gl
