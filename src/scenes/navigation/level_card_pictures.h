#pragma once
// The picture on a level's card: the track's shape seen from above, on the level's own ground,
// under its own sky, in its road colours. Drawn once per run for each level file and kept.
#include "engine/ui/sprite.h"
#include "scenes/track/track_layout.h"

namespace scenes::art {

engine::SpriteRef levelCardPicture(const LaidOutLevel& level);

}  // namespace scenes::art
