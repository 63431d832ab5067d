#pragma once
// Turns the UI's paint list into one frame's mesh: each command in order (later ones on top),
// clip rectangles becoming scissor rectangles. Commands come in the UI's screen units (window
// coordinates); pixelScale maps them to framebuffer pixels, which differ on high-DPI screens.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/paint_command.h"

namespace engine {

class UiFonts;
class UiMesh;

struct UiFrameScale {
  Vec2 pixels{1, 1};     // framebuffer pixels per UI unit, across and up
  float borderScale = 1; // framebuffer pixels per sprite pixel of a nine-slice border
};

// The scale for a screen: pixels from the two sizes, borders as the default canvas scales them
// (1280x720 reference, width and height matched halfway).
UiFrameScale frameScale(Vec2 uiScreen, Vec2 framebuffer);

void buildUiMesh(const std::vector<PaintCommand>& commands, const UiFrameScale& scale, UiFonts& fonts, UiMesh& out);

}  // namespace engine
