#pragma once
// Hurdles: a post at the road edge with a paddle (one arm) or a bar (two arms) that the game's
// spinner turns about the post. The arms reach in from the edge but never into the lane down the
// middle, so the road stays passable at any angle, spinning or not.
#include "scenes/track/build_context.h"

namespace scenes {

void buildHurdles(const BuildContext& ctx);

// How far a hurdle's arm reaches from its post on a road of this half-width, and the least
// reach worth building: a road too narrow for that has no room for a hurdle.
float hurdleArmLength(float halfWidth);
float hurdleRoom(float halfWidth);
inline constexpr float kMinHurdleArm = 1.0f;

}  // namespace scenes
