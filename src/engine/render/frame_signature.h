#pragma once
// A hash of everything a 3D frame description shows: two equal signatures draw the same pixels
// (meshes and textures never change once made, so their identity stands for their content;
// placements count to a tenth of a millimetre).
#include <cstdint>

#include "engine/core/running_hash.h"
#include "engine/render/frame_desc.h"

namespace engine {

void addToSignature(RunningHash& hash, const FrameDesc& frame);

}  // namespace engine
