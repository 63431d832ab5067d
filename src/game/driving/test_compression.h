#pragma once
// A marker left on texture test props; it does nothing.
#include "engine/core/component.h"

namespace game {

class TestCompression : public engine::Component {};

}  // namespace game
