/*
 * Reduces a draw item to its first problem, and turns that problem into a log line at most once
 * per reporter.
 */
#include "engine/render/draw_item_check.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

namespace {
// Indexed by the value of DrawItemProblem, so the order must match the enum and a new problem
// needs its text here.
constexpr std::array<std::string_view, 4> kProblemText{
    "",
    "a draw item has no mesh; it is skipped",
    "a draw item uses a mesh made by another renderer; it is skipped",
    "a draw item uses a texture made by another renderer; it is skipped",
};
}  // namespace

DrawItemProblem checkDrawItem(const DrawItem& item, std::uint64_t rendererId) {
  if (!item.mesh) return DrawItemProblem::NoMesh;
  if (item.mesh->rendererId() != rendererId) return DrawItemProblem::ForeignMesh;
  // An item without a texture passes, unlike one without a mesh.
  if (item.material.texture && item.material.texture->rendererId() != rendererId)
    return DrawItemProblem::ForeignTexture;
  return DrawItemProblem::None;
}

void DrawItemReporter::report(DrawItemProblem problem) {
  const auto index = static_cast<unsigned>(problem);
  // Each problem owns one bit: ForeignMesh is 2, so it tests and sets 4.
  if (problem == DrawItemProblem::None || (reported_ & (1u << index))) return;
  reported_ |= 1u << index;
  log::error(kProblemText[index]);
}

}  // namespace engine
