#pragma once
// A tag component on imported scenery meshes; it does nothing.
#include "engine/core/component.h"

namespace game {

class mesh : public engine::Component {};

}  // namespace game
