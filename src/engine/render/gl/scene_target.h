#pragma once
// Engine-internal: where the 3D pass draws. At full scale without multisampling that is the
// window's own framebuffer; otherwise an off-screen one (multisampled, lower resolution or both)
// that present() resolves and stretches onto the window before the overlay is drawn.
#include "engine/render/gl/gl_resource.h"

namespace engine::gl {

class SceneTarget {
 public:
  explicit SceneTarget(ContextRef context) : context_(std::move(context)) {}

  // Rebuilds the buffers when the window size, scale or sample count changed.
  void prepare(int windowWidth, int windowHeight, float scale, int samples);
  // Binds the framebuffer to draw the scene into and sets the viewport to its size.
  void bind() const;
  // Copies the scene onto the window framebuffer (a no-op when drawing there directly).
  void present() const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool offscreen() const { return static_cast<bool>(sceneFbo_); }

 private:
  ContextRef context_;
  Framebuffer sceneFbo_;
  Renderbuffer sceneColor_;
  Renderbuffer sceneDepth_;
  Framebuffer resolveFbo_;  // single-sampled copy, only when a multisampled scene is scaled
  Renderbuffer resolveColor_;
  int windowWidth_ = 0, windowHeight_ = 0;
  int width_ = 0, height_ = 0;
  float scale_ = 0;
  int samples_ = -1;
};

}  // namespace engine::gl
