#pragma once
// The gift box template: a trigger volume tagged "Gift" with its GiftCollector, drawn as a
// wrapped box with a ribbon that slowly spins.
#include "engine/core/world.h"

namespace scenes {

engine::Template giftBoxTemplate();

}  // namespace scenes
