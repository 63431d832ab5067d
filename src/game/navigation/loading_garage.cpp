/*
 * Keeps no timer of its own: the bar's fill is the only progress state, advanced in Update and put
 * back to its start value on both show and hide, and the percentage is worked out from it.
 */
#include "game/navigation/loading_garage.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/navigation/fill_bar.h"

namespace game {

namespace {
constexpr float kStartFill = 0.22f;
constexpr float kFillPerSecond = 0.1f;
}  // namespace

void Loading_Garage::OnEnable() {
  nav::setFill(slider, kStartFill);
  nav::setText(ProgressText, nav::progressText(kStartFill));
}

void Loading_Garage::Update() {
  const float fill = nav::growFill(slider, kFillPerSecond, world().time().deltaTime);
  nav::setText(ProgressText, nav::progressText(fill));
}

void Loading_Garage::OnDisable() {
  nav::setText(ProgressText, "");
  nav::setFill(slider, kStartFill);
}

}  // namespace game
