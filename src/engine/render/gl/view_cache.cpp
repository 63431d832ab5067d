/*
 * Keeps one copy of the window's colour picture and puts it back when the same scene is asked for
 * again. A caller tries restore() first and, if that fails, draws the scene and reports it through
 * drawn(), before any overlay reaches the window, or the copy would include it.
 */
#include "engine/render/gl/view_cache.h"

#include <GL/glew.h>

namespace engine::gl {

bool ViewCache::restore(std::uint64_t signature, int width, int height) {
  if (!kept_ || signature != keptSignature_ || width != width_ || height != height_) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

void ViewCache::drawn(std::uint64_t signature, int width, int height) {
  // Signatures A, B, B copy on the third call. Size is not part of this test, so a resize with an
  // unchanged signature recaptures on its first draw.
  const bool twice = signature == lastDrawn_;
  lastDrawn_ = signature;
  if (!twice || (kept_ && signature == keptSignature_ && width == width_ && height == height_)) return;
  // Storage is reused while the size holds, even after forget(), which only drops the picture's
  // validity.
  if (!fbo_ || width != width_ || height != height_) {
    GLuint names[1] = {0};
    glGenRenderbuffers(1, names);
    color_ = Renderbuffer(context_, names[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, color_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, names);
    fbo_ = Framebuffer(context_, names[0]);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.get());
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_.get());
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  kept_ = true;
  keptSignature_ = signature;
}

}  // namespace engine::gl
