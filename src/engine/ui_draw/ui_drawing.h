#pragma once
// The UI painter of a windowed run: every frame, after the 3D pass, it paints the UI system's
// canvases, then the overlay layers (OverlayLayers), then the debug overlay (F3), as one batched
// mesh with the UI fonts. Headless runs have none of it; the paint list stays the contract.
//
//   engine::installUiDrawing(world, renderSystem, window);   // the windowed runtime does this
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/running_hash.h"
#include "engine/ui/paint_command.h"
#include "engine/ui_draw/callback_list.h"
#include "engine/ui_draw/gl_ui_renderer.h"
#include "engine/ui_draw/ui_fonts.h"
#include "engine/ui_draw/ui_mesh.h"

namespace engine {

class RenderSystem;
class Window;
class World;

class UiDrawing {
 public:
  // Needs the window's GL context current on this thread; nullptr with the reason in error when
  // the UI program cannot be built.
  static std::shared_ptr<UiDrawing> create(const Window& window, std::string& error, UiFonts fonts = UiFonts());

  // Builds one frame's UI for a framebuffer of this size (framebuffer pixels, which may be more
  // than the UI's window units on a high-DPI screen) and hashes what it will show.
  void prepare(World& world, int framebufferWidth, int framebufferHeight, RunningHash& signature);
  // Draws what prepare built into the current framebuffer.
  void draw(int framebufferWidth, int framebufferHeight);

  const UiDrawStats& stats() const { return gl_->stats(); }
  // Of the last frame drawn.
  std::size_t commandCount() const { return commands_.size(); }
  UiFonts& fonts() { return fonts_; }

 private:
  UiDrawing(std::unique_ptr<GlUiRenderer> gl, UiFonts fonts);
  void toggleDebugOnKey(World& world);

  UiFonts fonts_;
  std::unique_ptr<GlUiRenderer> gl_;
  UiMesh mesh_;
  std::vector<PaintCommand> commands_;
  std::uint64_t toggledOnFrame_ = ~0ULL;
  Registration debugSection_;
};

// Creates the painter, registers it as the world's UiDrawing service and adds it to the render
// system's overlays. False (logged) when it cannot be built: the game then runs without UI
// drawing rather than not at all.
bool installUiDrawing(World& world, RenderSystem& render, const Window& window, UiFonts fonts = UiFonts());

// The UI fonts loaded and the fields of their printable ASCII characters rendered, on a worker
// thread: started as the window opens, so that the first frame only packs the glyphs it shows.
std::future<UiFonts> prepareUiFonts();

}  // namespace engine
