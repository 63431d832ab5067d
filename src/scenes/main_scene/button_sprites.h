#pragma once
// The two pictures of the garage's next/buy button: a green pill with the play arrow for a car
// the player owns, an orange pill with a coin for one still to buy. Made once, shared.
#include "engine/ui/sprite.h"

namespace scenes::menu {

engine::SpriteRef nextButtonSprite();
engine::SpriteRef buyButtonSprite();

}  // namespace scenes::menu
