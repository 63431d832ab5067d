#pragma once
// Turns a canvas' tree into paint commands, back to front: a parent before its children,
// siblings in order (later ones on top). Hidden objects, disabled graphics and anything fully
// transparent paint nothing; clipping rectangles bracket the children they clip, and graphics
// entirely outside the current clip are left out.
#include <vector>

#include "engine/ui/paint_command.h"

namespace engine {

class Canvas;

void paintCanvas(const Canvas& canvas, std::vector<PaintCommand>& out);

}  // namespace engine
