/*
 * Joins the UI system, the overlay layers and the debug overlay into one mesh and hands it to the
 * GL renderer. installUiDrawing gives the render system two callbacks on one shared UiDrawing:
 * prepare collects the paint commands, builds mesh_ from them and hashes the result, then draw
 * sends that stored mesh out. So draw shows what the latest prepare built, and both work on the
 * same glyph atlas in fonts_.
 */
#include "engine/ui_draw/ui_drawing.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/window/window.h"
#include "engine/ui/ui_system.h"
#include "engine/ui_draw/debug_overlay.h"
#include "engine/ui_draw/overlay_layers.h"
#include "engine/ui_draw/ui_mesh_builder.h"
#include "engine/window/window_native.h"

namespace engine {

std::shared_ptr<UiDrawing> UiDrawing::create(const Window& window, std::string& error, UiFonts fonts) {
  std::unique_ptr<GlUiRenderer> gl = GlUiRenderer::create(window.native().lifetime, error);
  if (!gl) return nullptr;
  return std::shared_ptr<UiDrawing>(new UiDrawing(std::move(gl), std::move(fonts)));
}

UiDrawing::UiDrawing(std::unique_ptr<GlUiRenderer> gl, UiFonts fonts) : fonts_(std::move(fonts)), gl_(std::move(gl)) {}

void UiDrawing::toggleDebugOnKey(World& world) {
  const InputSystem* input = world.service<InputSystem>();
  const std::uint64_t frame = world.time().frameCount;
  // A screenshot draws the same frame again: one press toggles once.
  if (input == nullptr || frame == toggledOnFrame_ || !input->state().keyDown(Key::F3)) return;
  // The field starts out as ~0, so a press on frame 0 still counts.
  toggledOnFrame_ = frame;
  DebugOverlay::install(world).toggle();
}

void UiDrawing::prepare(World& world, int framebufferWidth, int framebufferHeight, RunningHash& signature) {
  DebugOverlay& debug = DebugOverlay::install(world);
  // The section is added on the first prepare. Its lambda reads this object's members, which is
  // why the registration is kept beside them.
  if (!debugSection_.active()) {
    debugSection_ = debug.addSection("UI", [this] {
      const UiDrawStats& s = gl_->stats();
      return std::vector<std::string>{
          fmt::format("{} paint commands, {} draw calls, {} triangles", commands_.size(), s.drawCalls, s.triangles),
          fmt::format("{} sprite textures, {} glyphs in a {}x{} atlas", s.spriteTextures,
                      fonts_.atlas().glyphCount(), fonts_.atlas().width(), fonts_.atlas().height())};
    });
  }
  debug.sample(world);
  toggleDebugOnKey(world);

  const UiSystem* ui = world.system<UiSystem>();
  const Vec2 framebuffer{static_cast<float>(framebufferWidth), static_cast<float>(framebufferHeight)};
  // Without a UI system one unit is one framebuffer pixel; a 1280x720 screen on a 2560x1440
  // framebuffer has two pixels per unit each way.
  const Vec2 screen = ui ? ui->screenSize() : framebuffer;
  commands_.clear();
  if (ui) ui->paint(commands_);
  if (const OverlayLayers* layers = world.service<OverlayLayers>()) layers->paint(commands_, screen);
  debug.paint(world, commands_, screen);

  buildUiMesh(commands_, frameScale(screen, framebuffer), fonts_, mesh_);
  addToSignature(signature, mesh_);
  // Text vertices hold only texel positions, so the mesh hash misses a change in the atlas itself.
  // The version is read after buildUiMesh because laying out text can add glyphs.
  signature.add(fonts_.atlas().version());
}

void UiDrawing::draw(int framebufferWidth, int framebufferHeight) {
  gl_->draw(mesh_, fonts_.atlas(), framebufferWidth, framebufferHeight);
}

bool installUiDrawing(World& world, RenderSystem& render, const Window& window, UiFonts fonts) {
  std::string error;
  std::shared_ptr<UiDrawing> drawing = UiDrawing::create(window, error, std::move(fonts));
  if (!drawing) {
    log::error("no UI drawing: " + error);
    return false;
  }
  world.setService(drawing);
  // Both callbacks hold the shared_ptr, so the painter lives as long as either of them.
  render.addOverlay({[drawing](World& w, int width, int height, RunningHash& signature) {
                       drawing->prepare(w, width, height, signature);
                     },
                     [drawing](int width, int height) { drawing->draw(width, height); }});
  return true;
}

std::future<UiFonts> prepareUiFonts() {
  // A future from std::async waits in its destructor, so dropping it unread blocks until the
  // rendering is done.
  return std::async(std::launch::async, [] {
    UiFonts fonts;
    std::u32string ascii;
    for (char32_t c = U' '; c <= U'~'; ++c) ascii += c;
    for (const bool bold : {false, true}) fonts.atlas().renderAhead(fonts.face(bold), ascii);
    return fonts;
  });
}

}  // namespace engine
