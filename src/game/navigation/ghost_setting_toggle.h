#pragma once
// The settings panel's ghost switch: a button whose caption ("Text" child) shows whether levels
// replay the ghost of the best run ("GhostShown"); a click flips it.
#include "engine/core/component.h"

namespace game::nav {

class GhostSettingToggle : public engine::Component {
 public:
  void toggle();

 protected:
  void Start() override;

 private:
  void showCaption();
};

}  // namespace game::nav
