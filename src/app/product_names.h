#pragma once
// The game's names where the engine needs one: the window's title, the profile's folder, the
// variable naming an extra font folder, and whose profile a foreign database is not.
namespace app {

// Gives them to the engine; before anything opens a window, a profile or a font.
void useGameNames();

}  // namespace app
