#pragma once
// The renderer seam: a GL implementation for the window, a null one for headless runs.
//
// A frame runs beginFrame(), render3D() once, then any overlay drawing (the UI draws its lists
// straight after the 3D pass, into the same framebuffer), then endFrame(); the window swaps after
// that. readPixels()/writePng() see the frame as drawn so far, overlay included, until the swap.
#include <cstdint>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/detail_overrides.h"
#include "engine/render/frame_desc.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_scale_governor.h"

namespace engine {

struct TextureSampling {
  bool repeat = true;  // tile beyond 0..1, otherwise clamp to the edge
  bool smooth = true;  // bilinear with mipmaps, otherwise nearest texel
};

struct RenderStats {
  std::uint64_t frames = 0;
  // Of the last frame:
  int itemsSubmitted = 0;
  int drawCalls = 0;
  int culled = 0;   // outside the view or beyond the draw distance
  int refused = 0;  // no mesh, or a mesh or texture of another renderer
  std::size_t triangles = 0;
  bool viewReused = false;  // the 3D picture was the last one's, copied back instead of drawn
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Both return an empty handle and log why when the data is unusable (see validateMesh).
  virtual MeshHandle createMesh(const MeshData& data) = 0;
  virtual TextureHandle createTexture(const Bitmap& bitmap, TextureSampling sampling = {}) = 0;

  virtual void beginFrame(int width, int height) = 0;
  virtual void render3D(const FrameDesc& frame) = 0;
  virtual void endFrame() = 0;

  // The current frame's pixels, top row first; empty when there are none (headless).
  virtual Bitmap readPixels() = 0;
  // readPixels() into a PNG file; logs and returns false on failure.
  bool writePng(const std::string& path);

  // 0..5 (see quality_preset.h); other values are clamped, with an error line.
  void setQuality(int level);
  int quality() const { return quality_; }
  // Single details the player chose over the preset; applied at once and kept across quality changes.
  void setDetailOverrides(const DetailOverrides& overrides);
  const DetailOverrides& detailOverrides() const { return overrides_; }

  // The 3D pass's resolution follows the measured frame time (on by default; a render scale in
  // the detail overrides turns it off, and so may the game for a quality the player chose). Fed
  // by the game's loop, never by scripts.
  RenderScaleGovernor& renderScaleGovernor() { return governor_; }
  const RenderScaleGovernor& renderScaleGovernor() const { return governor_; }
  // Whether the scale may follow the frame time at all (on by default): off keeps the preset's
  // scale whatever the detail overrides hold.
  void setAdaptiveScale(bool allowed);

  // Whether frames are drawn by the CPU (llvmpipe, softpipe, SwiftShader); never headless.
  virtual bool softwareRasteriser() const { return false; }
  // A software rasteriser with two cores or fewer for this process: a machine where every preset
  // step costs frames, so a new player is better served by a cheaper one.
  // Never in a scripted run (see setScripted).
  bool modestMachine() const;
  static bool modestMachine(bool softwareRasteriser, int usableCores);
  // A scripted run prints the same on every machine, so it takes none of the choices made from
  // the machine it runs on.
  void setScripted(bool scripted) { scripted_ = scripted; }

  // Whether a 3D scene unchanged since the last frames is copied back instead of drawn (on by
  // default; a benchmark of first frames turns it off).
  void setKeepsUnchangedView(bool keep) { keepsUnchangedView_ = keep; }

  // Whether the display may dim and sleep while the game runs (it may not by default).
  void setScreenSleepAllowed(bool allowed);
  bool screenSleepAllowed() const { return screenSleepAllowed_; }

  const RenderStats& stats() const { return stats_; }
  // Unique per renderer instance; meshes and textures carry it.
  std::uint64_t id() const { return id_; }

 protected:
  Renderer();
  virtual void applyQuality(int level) = 0;
  virtual void applyScreenSleep(bool allowed) = 0;
  RenderStats stats_;
  RenderScaleGovernor governor_;
  bool keepsUnchangedView_ = true;

 private:
  std::uint64_t id_;
  void updateGovernor();

  int quality_ = 1;
  DetailOverrides overrides_;
  bool adaptiveScale_ = true;
  bool scripted_ = false;
  bool screenSleepAllowed_ = false;
};

}  // namespace engine
