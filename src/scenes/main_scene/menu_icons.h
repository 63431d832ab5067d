#pragma once
// White icons the stock sprite library lacks, drawn the same way (tinted by the Image colour):
// a leaderboard podium, a player silhouette for the games-service sign-in and a steering wheel.
#include "engine/ui/sprite.h"

namespace scenes::menu {

engine::SpriteRef podiumIcon();
engine::SpriteRef playerIcon();
engine::SpriteRef steeringIcon();

}  // namespace scenes::menu
