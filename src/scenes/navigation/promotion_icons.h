#pragma once
// Places the two promotion icons on a screen: buttons named as configured, showing pictures
// drawn in code that SpriteChanger cycles, with a caption; a tap opens the icon's store address
// through the device services.
#include <array>

#include "engine/ui/ui_builder.h"
#include "scenes/data/promotion_icons_loader.h"

namespace engine {
class SceneObject;
}

namespace scenes {

// layouts: where the first and the second icon go in parent.
void addPromotionIcons(engine::SceneObject& parent, const data::PromotionIcons& config,
                       const std::array<engine::ui::Layout, 2>& layouts);
// The same from assets/navigation/promotion_icons.json; a file that cannot be used is logged
// (file, field, problem) and the screen goes on without promotion icons.
void addPromotionIconsFromAssets(engine::SceneObject& parent, const std::array<engine::ui::Layout, 2>& layouts);

}  // namespace scenes
