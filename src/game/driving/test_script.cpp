/*
 * Forwards debug panel buttons to the ad facade, which is looked up again on each press. Without a
 * facade a press does nothing.
 */
#include "game/driving/test_script.h"

#include <string>

#include "game/ads/ad_manager.h"
#include "game/ads/show_sequence.h"

namespace game {

namespace {
Ostrel::AdManager* facade(const engine::Component& c) { return Ostrel::AdManager::Instance(c.world()).get(); }
}  // namespace

void TestScript::ShowFBBanner() {
  if (auto* f = facade(*this)) f->ShowAdmobBannerRectangle();
}
void TestScript::HideFBBanner() {
  if (auto* f = facade(*this)) f->HideAdmobBannerRectangle();
}
void TestScript::ShowBanner() {
  if (auto* f = facade(*this)) f->ShowBanner02();
}
void TestScript::HideBanner() {
  if (auto* f = facade(*this)) f->HideBanner02();
}
void TestScript::Showint() {
  auto* f = facade(*this);
  // The sequence call takes the facade by reference, so null has to be ruled out first.
  if (f == nullptr) return;
  Ostrel::showInterstitialSequence(*f, 0, "TestScript");
}

}  // namespace game
