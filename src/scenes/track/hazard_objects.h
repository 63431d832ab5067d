#pragma once
// Water and pits beside racing roads where the edge is open: drawn on the ground and backed by
// "gameover" volumes that follow the road in short straight pieces.
#include "scenes/track/build_context.h"

namespace scenes {

void buildHazards(const BuildContext& ctx);

}  // namespace scenes
