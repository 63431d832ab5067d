#pragma once
// On a car body in a level or free drive: paints the body with the chosen car's saved paint
// whenever it is shown. No saved paint (or an unreadable one) leaves the authored colour.
#include "engine/core/component.h"

namespace game {

class CarColorChanger : public engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace game
