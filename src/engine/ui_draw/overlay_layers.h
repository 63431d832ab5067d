#pragma once
// Layers painted over every canvas: facilities that are not scene UI (an SDK's full-screen
// views, system dialogs and sheets) add their drawing here as
// plain paint commands in UI screen units (origin bottom-left, y up). A World service, there in
// headless runs too, so a test can read what a layer would draw.
//
//   auto layer = engine::OverlayLayers::install(world).add("sheets", 100,
//       [this](std::vector<engine::PaintCommand>& out, engine::Vec2 screen) { paintSheets(out, screen); });
//   // keep `layer` while the drawing may run; dropping it removes the layer
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/paint_command.h"
#include "engine/ui_draw/callback_list.h"

namespace engine {

class World;

class OverlayLayers {
 public:
  using Layer = std::function<void(std::vector<PaintCommand>& out, Vec2 screen)>;

  // The world's layers, added as a service if it has none yet.
  static OverlayLayers& install(World& world);

  // Layers paint by ascending order (ties in the order added), all above the canvases.
  [[nodiscard]] Registration add(std::string name, int order, Layer layer);
  // Appends every layer's commands; each layer's clips are balanced even if it left one open.
  void paint(std::vector<PaintCommand>& out, Vec2 screen) const;
  std::size_t size() const { return layers_.size(); }

 private:
  CallbackList<Layer> layers_;
};

}  // namespace engine
