/*
 * Chooses between drawing the scene straight into the window and drawing it into off-screen
 * renderbuffers that are later copied across. prepare() settles the sizes and buffers, bind()
 * directs drawing there, and present() moves the result to the window, in that order each frame.
 * Whether the scene framebuffer handle is empty is the switch between the two paths.
 */
#include "engine/render/gl/scene_target.h"

#include "engine/render/gl/gl_api.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

Renderbuffer makeRenderbuffer(const ContextRef& context, GLenum format, int samples, int w, int h) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  // A sample count of zero selects plain storage, which the resolve buffer needs even when the
  // scene is multisampled.
  if (samples > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
  else glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
  return Renderbuffer(context, name);
}

Framebuffer makeFramebuffer(const ContextRef& context, const Renderbuffer& color, const Renderbuffer* depth) {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.get());
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->get());
  return Framebuffer(context, name);
}

}  // namespace

void SceneTarget::prepare(int windowWidth, int windowHeight, float scale, int samples) {
  // samples_ starts at -1, so a first call with a count of zero or more cannot match and return
  // early.
  if (windowWidth == windowWidth_ && windowHeight == windowHeight_ && scale == scale_ && samples == samples_) return;
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  scale_ = scale;
  samples_ = samples;
  // Rounded to the nearest pixel, so 1280 at 0.75 becomes 960; the floor of 1 keeps a minimised
  // window or tiny scale from asking for empty storage.
  width_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)));
  height_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)));
  // Cleared before the direct-drawing return below, since a leftover scene framebuffer would make
  // present() copy an old picture over the window.
  sceneFbo_ = {};
  sceneColor_ = {};
  sceneDepth_ = {};
  resolveFbo_ = {};
  resolveColor_ = {};
  // Compares the rounded sizes, not the scale: 100 pixels at 0.999 still gives 100 and needs no
  // stretching.
  const bool scaled = width_ != windowWidth || height_ != windowHeight;
  if (!scaled && samples == 0) return;
  sceneColor_ = makeRenderbuffer(context_, GL_RGBA8, samples, width_, height_);
  sceneDepth_ = makeRenderbuffer(context_, GL_DEPTH_COMPONENT24, samples, width_, height_);
  sceneFbo_ = makeFramebuffer(context_, sceneColor_, &sceneDepth_);
  // Multisampling at window size needs no extra buffer, because the copy to the window resolves
  // the samples itself.
  if (scaled && samples > 0) {
    resolveColor_ = makeRenderbuffer(context_, GL_RGBA8, 0, width_, height_);
    resolveFbo_ = makeFramebuffer(context_, resolveColor_, nullptr);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_.get());
  glViewport(0, 0, width_, height_);
}

void SceneTarget::present() const {
  if (!sceneFbo_) return;
  GLuint source = sceneFbo_.get();
  if (resolveFbo_) {
    // A multisampled buffer can only be copied at its own size; resolve first, then stretch.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_.get());
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = resolveFbo_.get();
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Equal sizes map pixel to pixel, so filtering is only needed when stretching.
  const bool sameSize = width_ == windowWidth_ && height_ == windowHeight_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                    sameSize ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // bind() left the viewport at the scene's size; later drawing into the window needs the full
  // area.
  glViewport(0, 0, windowWidth_, windowHeight_);
}

}  // namespace engine::gl
