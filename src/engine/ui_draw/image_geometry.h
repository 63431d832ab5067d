#pragma once
// Triangles for a plain colour rectangle or a sprite image: whole, nine-sliced or filled in
// part (bars and radial gauges), with rounded corners. Edges are left to the fragment stage's
// exact shape test, so the geometry reaches a pixel beyond them; the cut edge of a radial fill
// gets a one-pixel feather instead.
#include "engine/ui/color.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace engine {

class UiMesh;

struct ImageDraw {
  Rect rect;  // framebuffer pixels, y up
  Color color;
  float cornerRadius = 0;  // pixels
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  SpriteRef sprite;         // null: a plain colour shape
  float borderScale = 1;    // framebuffer pixels per sprite pixel of a nine-slice border
};

// The caller has picked the draw call (UiMesh::use) for the sprite and clip.
void appendImage(UiMesh& mesh, const ImageDraw& image);

}  // namespace engine
