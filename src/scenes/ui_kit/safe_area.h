#pragma once
// The part of a screen its ads leave free: build a screen's content on it, not on the canvas,
// and name the ad slots the screen shows. Backgrounds stay on the canvas, under the ads.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/ads/ad_safe_area.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace scenes::kit {

using AdSlot = game::AdSafeArea::Slot;
using AdSlots = std::vector<AdSlot>;

// A rectangle ("SafeArea", or `name`) that fills `parent` less what the slots' ads take.
engine::SceneObject& safeArea(engine::SceneObject& parent, AdSlots slots, std::string name = "SafeArea");
// The same, also keeping `reserveTop` units free at the top and shrinking what it holds until a
// box of `fit` canvas units fits.
engine::SceneObject& safeArea(engine::SceneObject& parent, AdSlots slots, std::string name, engine::Vec2 fit,
                              float reserveTop = 0);

}  // namespace scenes::kit
