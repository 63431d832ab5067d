/*
 * Runs a World's paint callbacks in order into one command list, closing clips a layer left open
 * so they can't cut off later layers.
 */
#include "engine/ui_draw/overlay_layers.h"

#include <memory>

#include "engine/core/world.h"

namespace engine {

OverlayLayers& OverlayLayers::install(World& world) {
  if (OverlayLayers* existing = world.service<OverlayLayers>()) return *existing;
  auto layers = std::make_shared<OverlayLayers>();
  OverlayLayers& out = *layers;
  world.setService(std::move(layers));
  return out;
}

Registration OverlayLayers::add(std::string name, int order, Layer layer) {
  return layers_.add(std::move(name), order, std::move(layer));
}

void OverlayLayers::paint(std::vector<PaintCommand>& out, Vec2 screen) const {
  for (const auto& entry : layers_.entries()) {
    if (!entry.fn) continue;
    // Only this layer's own commands are counted, so clips already in the list stay as they are.
    const std::size_t first = out.size();
    entry.fn(out, screen);
    int open = 0;
    for (std::size_t i = first; i < out.size(); ++i) {
      // A stray pop doesn't count below zero: pop, then push still leaves one clip to close.
      if (out[i].kind == PaintKind::PushClip) ++open;
      else if (out[i].kind == PaintKind::PopClip && open > 0) --open;
    }
    for (; open > 0; --open) {
      PaintCommand pop;
      pop.kind = PaintKind::PopClip;
      pop.source = entry.name;
      out.push_back(std::move(pop));
    }
  }
}

}  // namespace engine
