/*
 * Sorts a frame's items into index lists for drawing and for shadows. Both passes check the item
 * first, then test its world sphere against a volume, and sort what is left. The lists hold
 * positions in frame.items, so they are valid only while that vector keeps its order.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawOrder::clear() {
  opaque.clear();
  transparent.clear();
  culled = refused = 0;
}

void buildDrawOrder(const FrameDesc& frame, const Frustum& view, std::uint64_t rendererId,
                    DrawItemReporter& reporter, DrawOrder& out) {
  out.clear();
  const auto& items = frame.items;
  for (std::uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    // This check must come before the sphere is computed, because worldSphere needs the item's
    // mesh.
    if (const DrawItemProblem problem = checkDrawItem(item, rendererId); problem != DrawItemProblem::None) {
      reporter.report(problem);
      ++out.refused;
      continue;
    }
    const Sphere s = worldSphere(item.mesh->bounds(), item.model);
    if (!view.intersectsSphere(s.center, s.radius)) {
      ++out.culled;
      continue;
    }
    (item.material.color.a < 1.0f ? out.transparent : out.opaque).push_back(i);
  }
  // Tuples compare from left to right, so sidedness changes least often along the list and the
  // mesh most often. The pointers serve only to bring equal ones together; their order has no
  // meaning.
  const auto stateKey = [&](std::uint32_t i) {
    const DrawItem& it = items[i];
    return std::make_tuple(it.material.doubleSided, it.material.texture.get(), it.mesh.get());
  };
  std::sort(out.opaque.begin(), out.opaque.end(),
            [&](std::uint32_t a, std::uint32_t b) { return stateKey(a) < stateKey(b); });
  const Vec3 eye = frame.camera.position;
  // Measured to the centre of the bounds, not to the model's origin, which may lie far from the
  // visible shape.
  const auto depth = [&](std::uint32_t i) {
    return distance(worldSphere(items[i].mesh->bounds(), items[i].model).center, eye);
  };
  std::sort(out.transparent.begin(), out.transparent.end(),
            [&](std::uint32_t a, std::uint32_t b) { return depth(a) > depth(b); });
}

void collectShadowCasters(const FrameDesc& frame, const Frustum& light, std::uint64_t rendererId,
                          std::vector<std::uint32_t>& out) {
  out.clear();
  const auto& items = frame.items;
  for (std::uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!item.castShadows || item.material.color.a < 1.0f) continue;
    // Bad items are dropped silently here; buildDrawOrder is the pass that reports them.
    if (checkDrawItem(item, rendererId) != DrawItemProblem::None) continue;
    const Sphere s = worldSphere(item.mesh->bounds(), item.model);
    if (light.intersectsSphere(s.center, s.radius)) out.push_back(i);
  }
  std::sort(out.begin(), out.end(), [&](std::uint32_t a, std::uint32_t b) { return items[a].mesh < items[b].mesh; });
}

}  // namespace engine
