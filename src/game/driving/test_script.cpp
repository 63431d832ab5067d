#include "game/driving/test_script.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "game/ads/ad_manager.h"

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
  if (f == nullptr) return;
  try {
    f->ShowSequence(0);
  } catch (const std::out_of_range&) {
    engine::log::error("TestScript: the ad settings have no interstitial sequence 0");
  }
}

}  // namespace game
