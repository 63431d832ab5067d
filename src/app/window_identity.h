#pragma once
// How the game's window presents itself to the desktop: its title, the class a dock matches to
// the desktop entry, and its icon, the desktop icon drawn at build time.
#include <cstddef>

#include "engine/runtime/runtime.h"

namespace app {

// The icon's PNG file, compiled in.
extern const unsigned char kWindowIconPng[];
extern const std::size_t kWindowIconPngSize;

// Sets the title, class and icon of the options' window.
void setWindowIdentity(engine::RuntimeOptions& options);

}  // namespace app
