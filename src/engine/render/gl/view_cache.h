#pragma once
// Engine-internal: the last 3D picture kept for frames whose scene did not change. A menu's 3D
// backdrop, or a level standing still behind its finish panel, is the same frame after frame
// while only the UI over it moves; a software rasteriser spends most of such a frame redrawing
// it. Once a frame's 3D signature has been drawn twice in a row, the window's picture is copied
// aside; later frames with that signature copy it back instead of drawing the scene. A scene
// that changes every frame (driving) never pays for the copy.
#include <cstdint>

#include "engine/render/gl/gl_resource.h"

namespace engine::gl {

class ViewCache {
 public:
  explicit ViewCache(ContextRef context) : context_(std::move(context)) {}

  // Copies the kept picture into the window's framebuffer when it is that of this signature and
  // size; false when the scene has to be drawn.
  bool restore(std::uint64_t signature, int width, int height);
  // After the scene was drawn into the window: keeps it when the same signature came twice.
  void drawn(std::uint64_t signature, int width, int height);
  void forget() { kept_ = false; }

 private:
  ContextRef context_;
  Framebuffer fbo_;
  Renderbuffer color_;
  int width_ = 0, height_ = 0;
  bool kept_ = false;
  std::uint64_t keptSignature_ = 0;
  std::uint64_t lastDrawn_ = 0;
};

}  // namespace engine::gl
