/*
 * Fills one engine::ProductNames and hands it to the engine in a single call, as the game's only
 * step here.
 */
#include "app/product_names.h"

#include <utility>

#include "engine/core/product_names.h"

namespace app {

void useGameNames() {
  engine::ProductNames names;
  names.title = "Skyramp";
  names.dataFolder = "skyramp";
  names.fontFolderVariable = "SKYRAMP_FONT_DIR";
  names.profileOwner = "Skyramp";
  engine::setProductNames(std::move(names));
}

}  // namespace app
