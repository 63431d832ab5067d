#pragma once
// Shared by the renderers: whether a draw item can be drawn by the renderer with the given id.
#include <cstdint>

#include "engine/render/frame_desc.h"

namespace engine {

enum class DrawItemProblem { None, NoMesh, ForeignMesh, ForeignTexture };

DrawItemProblem checkDrawItem(const DrawItem& item, std::uint64_t rendererId);

// Logs each kind of problem once per reporter, so a bad item does not flood the log every frame.
class DrawItemReporter {
 public:
  void report(DrawItemProblem problem);

 private:
  unsigned reported_ = 0;
};

}  // namespace engine
