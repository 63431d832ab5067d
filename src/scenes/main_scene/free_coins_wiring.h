#pragma once
// Puts the four offers (FreeCash1..4) on the free-coins panel's cards and FreeCashScript on the
// panel, and binds the watch buttons and the popup's close button.
#include "scenes/main_scene/main_screen_ui.h"

namespace scenes {

void wireFreeCoinsOffers(const MainScreenUi& screen);

}  // namespace scenes
