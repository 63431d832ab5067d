#pragma once
// Which draw items of a frame get drawn, and in what order: items outside the view volume are
// dropped; opaque ones are grouped by render state (sidedness, texture, mesh) so consecutive draws
// change little; blended ones (colour alpha below 1) come after, farthest first.
#include <cstdint>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/draw_item_check.h"
#include "engine/render/frame_desc.h"

namespace engine {

struct DrawOrder {
  std::vector<std::uint32_t> opaque{};       // indices into FrameDesc::items
  std::vector<std::uint32_t> transparent{};
  int culled = 0;
  int refused = 0;

  void clear();
};

// Fills `out` (reusing its storage). Refused items are reported through `reporter`.
void buildDrawOrder(const FrameDesc& frame, const Frustum& view, std::uint64_t rendererId,
                    DrawItemReporter& reporter, DrawOrder& out);

// Indices of the shadow casters inside the light's volume, in `out`.
void collectShadowCasters(const FrameDesc& frame, const Frustum& light, std::uint64_t rendererId,
                          std::vector<std::uint32_t>& out);

}  // namespace engine
