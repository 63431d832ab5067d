#pragma once
// What a result panel does to the five on-screen driving buttons: while it is shown they are
// hidden and let go of (so no pedal or nitro stays held behind the panel), and the nitro is
// switched off; when it closes they come back.
#include <array>

#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace game {

using DrivingButtons = std::array<engine::Handle<engine::SceneObject>, 5>;  // gas, brake, left, right, nos

void releaseDrivingButtons(const DrivingButtons& buttons);
void restoreDrivingButtons(const DrivingButtons& buttons);

}  // namespace game
