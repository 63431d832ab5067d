#pragma once
// The pictures of the boot and navigation screens, drawn in code once and shared: the menu
// backdrop, three loading pictures (racing at sunset, a stunt ramp, a night drive), the mode
// cards' art and the promotion icons' pictures.
#include <vector>

#include "engine/ui/sprite.h"

namespace scenes::art {

engine::SpriteRef menuBackground();
// The level selections' loading pictures, in this order: racing, stunt, night. Each is drawn
// when first asked for: the splash shows only the first.
enum class LoadingLook { Racing, Stunt, Night };
engine::SpriteRef loadingPicture(LoadingLook look);
const std::vector<engine::SpriteRef>& loadingPictures();
engine::SpriteRef freeDrivePicture();
// The cycling pictures of the first (7) and the second (4) promotion icon.
const std::vector<engine::SpriteRef>& firstPromotionPictures();
const std::vector<engine::SpriteRef>& secondPromotionPictures();

}  // namespace scenes::art
