#pragma once
// The names of the product the engine runs, given by the app before anything reads them: the
// engine names no game of its own. Set once at start-up, before any thread starts.
#include <string>

namespace engine {

struct ProductNames {
  std::string title = "Game";          // the window's title when the app gives none
  std::string dataFolder = "game";     // the profile's folder in the user's data folder
  std::string fontFolderVariable;      // an environment variable naming a font folder searched first; empty: none
  std::string profileOwner = "game";   // a foreign database is "not a <owner> profile"
};

void setProductNames(ProductNames names);
const ProductNames& productNames();

}  // namespace engine
