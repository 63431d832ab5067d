/*
 * Shows the loading sub-panel that the static Loading_Index names and fills its bar and percentage
 * while enabled. The panel, bar and text lists share that index, and a list too short for it is
 * skipped. Enabling hides the sub-panels before showing the chosen one; disabling hides and resets
 * them.
 */
#include "game/navigation/loading_script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/navigation/fill_bar.h"
#include "game/navigation/navigation_ads.h"

namespace game {

// Set this before the panel is enabled, because OnEnable reads it once to pick the sub-panel.
int LoadingScript::Loading_Index = 0;

namespace {

constexpr float kFillPerSecond = 0.1f;

template <class T>
const engine::Handle<T>* at(const std::vector<engine::Handle<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index)];
}

}  // namespace

void LoadingScript::OnEnable() {
  nav::showLoadingAds(world());
  for (const auto& panel : LoadingPanels) nav::setShown(panel, false);
  // A level flow that writes an index this panel lacks shows no sub-panel rather than failing.
  if (const auto* panel = at(LoadingPanels, Loading_Index)) {
    nav::setShown(*panel, true);
  } else {
    engine::log::error("LoadingScript: Loading_Index " + std::to_string(Loading_Index) + " names no sub-panel (0.." +
                       std::to_string(static_cast<int>(LoadingPanels.size()) - 1) + ")");
  }
}

void LoadingScript::Update() {
  const auto* bar = at(slider, Loading_Index);
  if (bar == nullptr) return;
  // Real time: the pause card fills while the world stands still behind it.
  const float fill = nav::growFill(*bar, kFillPerSecond, world().time().unscaledDeltaTime);
  if (const auto* text = at(ProgressText, Loading_Index)) nav::setText(*text, nav::progressText(fill));
}

void LoadingScript::OnDisable() {
  // Resets every entry, not just the current one, because the index may have changed since
  // enabling.
  for (const auto& panel : LoadingPanels) nav::setShown(panel, false);
  for (const auto& text : ProgressText) nav::setText(text, "");
  for (const auto& bar : slider) nav::setFill(bar, 0);
  if (Loading_Index != 0) return;
  Ostrel::AdManager* facade = nav::adFacade(world());
  if (facade == nullptr) return;
  // Hiding the banner depends on the time check; hiding the rectangle does not.
  if (facade->ShowAdsForTimeCheck()) facade->HideBanner();
  facade->HideAdmobBannerRectangle();
}

}  // namespace game
