#pragma once
// The stock pictures the game's screens use, drawn in code (no image files to ship): each is
// made on first use, antialiased, and the same SpriteRef is handed out from then on, so a
// drawing backend uploads it once.
//
// Coloured pictures (stars, coin, trophy, padlock, gift, flame) look finished as they are: draw
// them with a white Image colour. The icons (play, arrows, gear, home ...) are white with soft
// edges, meant to be tinted by the Image colour and set on a button.
//
//   ui::makeImage(panel, "starsprite0", layout, platform::sprites::star());
#include "engine/ui/sprite.h"

namespace platform::sprites {

using engine::SpriteRef;

SpriteRef star();       // gold, filled
SpriteRef starEmpty();  // a dark slot with a light rim, for stars not earned yet
SpriteRef padlock();
SpriteRef coin();
SpriteRef trophy();
SpriteRef gift();

SpriteRef nitroFlame();
SpriteRef speedometer();
SpriteRef car();  // side view silhouette, twice as wide as high

SpriteRef gear();
SpriteRef play();
SpriteRef arrowLeft();
SpriteRef arrowRight();
SpriteRef check();
SpriteRef close();
SpriteRef pause();
SpriteRef home();
SpriteRef restart();
SpriteRef volume();
SpriteRef music();

// A white disc and a white rounded square: backgrounds for round and square icon buttons.
SpriteRef circle();
SpriteRef roundedSquare();

}  // namespace platform::sprites
