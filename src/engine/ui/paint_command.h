#pragma once
// One entry of the UI paint list: what to draw, in screen pixels, with no drawing backend in
// sight. UiSystem::paint fills a flat list in back-to-front order; the drawing backend turns it
// into draw calls, and tests read it to check what would be on screen.
//
// Rectangles are in screen pixels with the origin at the bottom-left corner, y up (flip for a
// top-down backend). Clips nest: every PushClip is matched by a PopClip, and its rectangle is
// already intersected with the enclosing clip.
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_alignment.h"

namespace engine {

enum class PaintKind {
  Rect,      // a plain colour rectangle, rounded by cornerRadius, possibly filled in part
  Image,     // a sprite tinted by color, with the same image-type and fill fields
  Text,      // a single- or multi-line label
  PushClip,  // draw nothing outside rect until the matching PopClip
  PopClip,
};

struct PaintCommand {
  PaintKind kind = PaintKind::Rect;
  std::string source;  // name of the scene object that painted it (tests, the debug overlay)
  Rect rect;
  Color color;         // final colour: the graphic's colour x tints, alpha x group and animation alpha

  // Rect and Image.
  float cornerRadius = 0;  // pixels
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;    // 0..1; always 1 unless imageType is Filled
  SpriteRef sprite;        // Image only

  // Text.
  std::string text;
  float fontSize = 0;      // pixels
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool bold = false;
  TextEffect effect = TextEffect::None;
  Color effectColor = Color::black();
};

}  // namespace engine
