#pragma once
// How a level's road is painted: the colour of its surface, the colour of its lines, and the
// pattern they make (grainy asphalt with edge lines and a dashed divider on the ground; smooth
// panels with joints and wide edge stripes for the roads up in the sky). The picture carries the
// colours itself, so a dark road can still have white lines and a pale one dark joints.
#include "engine/render/bitmap.h"
#include "engine/render/frame_desc.h"
#include "engine/render/rgba.h"

namespace engine {
class World;
}

namespace scenes {

enum class RoadPattern { Asphalt, Panels };

struct RoadPaint {
  RoadPattern pattern = RoadPattern::Asphalt;
  engine::Rgba surface;
  engine::Rgba lines;
  bool operator==(const RoadPaint&) const = default;
};

// The road picture: u runs across the road, v along it; it tiles along v. A pure function.
engine::Bitmap roadPicture(const RoadPaint& paint);

// The picture as a texture of the world's renderer, made once per paint; empty without one.
engine::TextureHandle roadTexture(engine::World& world, const RoadPaint& paint);

}  // namespace scenes
