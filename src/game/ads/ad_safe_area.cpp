/*
 * Works out how much of the parent's rectangle the showing ads cover and lays the object out in
 * the rest, again on each update. For each slot, placement reads the ad facade's settings and
 * banner state through the kSlots table, and the ad rectangles become insets in screen pixels.
 * These are converted to canvas units, from which the object's scale, size and position follow. No
 * inset is carried over between calls, so a hidden ad gives its room back at the next fit.
 */
#include "game/ads/ad_safe_area.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_banner.h"
#include "game/ads/admob_handler.h"
#include "platform/overlays/ad_overlay.h"

namespace game {
namespace {

using engine::Rect;

// The settings' positions, in their order (BannersPosition).
constexpr std::array<platform::ScreenPosition, 6> kScreenPositions{
    platform::ScreenPosition::Bottom,      platform::ScreenPosition::Top,     platform::ScreenPosition::BottomLeft,
    platform::ScreenPosition::BottomRight, platform::ScreenPosition::TopLeft, platform::ScreenPosition::TopRight};

// Ties a slot to the facade through member pointers, so that one loop serves all the slots: the
// setting with its position, the banner object behind it, and which of that banner's two showing
// flags counts.
struct SlotSetting {
  AdSafeArea::Slot slot;
  Ostrel::BannersPosition Ostrel::SocialAndAdsSetting::*position;
  platform::BannerSize size;
  std::shared_ptr<Ostrel::AdmobBanner> Ostrel::AdmobHandler::*banner;
  bool second;  // the banner's second view (ShowBanner02)
};
constexpr SlotSetting kSlots[] = {
    {AdSafeArea::Slot::Banner, &Ostrel::SocialAndAdsSetting::bannerSimplePosition, platform::BannerSize::Standard,
     &Ostrel::AdmobHandler::bannerAllECPM, false},
    {AdSafeArea::Slot::Banner02, &Ostrel::SocialAndAdsSetting::bannerSimplePosition02, platform::BannerSize::Standard,
     &Ostrel::AdmobHandler::bannerAllECPM02, true},
    {AdSafeArea::Slot::Rectangle, &Ostrel::SocialAndAdsSetting::bannerRectPosition,
     platform::BannerSize::MediumRectangle, &Ostrel::AdmobHandler::bannerRectAllECPM, false}};

// The game has asked for the slot's banner and not hidden it since.
bool showing(const Ostrel::AdManager& facade, const SlotSetting& s) {
  const Ostrel::AdmobHandler* handler = facade.admobHandler.get();
  // A missing handler and a banner not yet created both read as not showing.
  const Ostrel::AdmobBanner* banner = handler != nullptr ? (handler->*s.banner).get() : nullptr;
  return banner != nullptr && (s.second ? banner->isBannerShowing02 : banner->isBannerShowing);
}

bool inCorner(platform::ScreenPosition p) {
  return p != platform::ScreenPosition::Top && p != platform::ScreenPosition::Bottom;
}

// Where the settings put the slot's ad, while the game shows it; false with no ad facade.
bool placement(engine::World& world, AdSafeArea::Slot slot, platform::ScreenPosition& position,
               platform::BannerSize& size) {
  const Ostrel::AdManager* facade = Ostrel::AdManager::Instance(world).get();
  if (facade == nullptr || facade->gameObject().isDestroyed()) return false;
  for (const SlotSetting& s : kSlots) {
    if (s.slot != slot || !showing(*facade, s)) continue;
    const auto index = static_cast<size_t>(facade->settings.*s.position);
    // The cast turned a negative position into a huge index, so this single bound rejects values
    // below 0 as well as above 5.
    if (index >= kScreenPositions.size()) return false;
    position = kScreenPositions[index];
    size = s.size;
    return true;
  }
  return false;
}

}  // namespace

void AdSafeArea::fit() {
  auto* rect = gameObject().getComponent<engine::RectTransform>();
  const engine::RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
  const engine::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
  if (parent == nullptr || canvas == nullptr) return;
  const Rect p = parent->screenRect();
  const float unitsHigh = parent->size().y;
  // The divisions by perUnit below need both heights to be positive.
  if (p.height <= 0 || unitsHigh <= 0) return;
  const engine::Vec2 screen = canvas->screenSize();

  // The insets in screen pixels: a band at the ad's edge, or a column for a rectangle in a corner.
  float left = 0, right = 0, top = 0, bottom = 0;
  for (const Slot slot : slots) {
    platform::ScreenPosition position{};
    platform::BannerSize size{};
    if (!placement(world(), slot, position, size)) continue;
    const Rect ad = platform::bannerScreenRect(position, size, screen);
    if (size == platform::BannerSize::MediumRectangle && inCorner(position)) {
      if (ad.center().x < screen.x * 0.5f) left = std::max(left, ad.xMax() - p.x);
      else right = std::max(right, p.xMax() - ad.x);
    } else if (ad.center().y > screen.y * 0.5f) {
      // Screen y grows upwards, so ad.y is the ad's lower edge and the band runs from there to the
      // parent's top.
      top = std::max(top, p.yMax() - ad.y);
    } else {
      // Bands on the same edge overlap rather than add up: ads reaching 90 and 50 pixels in give
      // 90. An ad wholly outside the parent gives a negative value, which max drops.
      bottom = std::max(bottom, ad.yMax() - p.y);
    }
  }
  const float perUnit = p.height / unitsHigh;
  left /= perUnit;
  right /= perUnit;
  // A parent 1920 pixels and 960 units high has perUnit 2, so a 100 pixel inset becomes 50 units.
  // reserveTop is in units already and is added after the division.
  top = top / perUnit + reserveTop;
  bottom /= perUnit;
  // What it holds is laid out in at least fitSize units and drawn scaled down to the free part.
  const engine::Vec2 parentSize{parent->size().x, unitsHigh};
  const engine::Vec2 room{std::max(1.0f, parentSize.x - left - right), std::max(1.0f, parentSize.y - top - bottom)};
  float scale = 1;
  // Room of 400 by 600 for a fitSize of 800 by 600 gives min(0.5, 1) = 0.5. The cap of 1 prevents
  // enlarging, and the lower bound keeps the divisions by scale finite.
  if (fitSize.x > 0 && fitSize.y > 0) scale = std::clamp(std::min(room.x / fitSize.x, room.y / fitSize.y), 0.05f, 1.0f);
  transform().setLocalScale({scale, scale, 1});
  rect->setAnchors({0, 0}, {1, 1});
  rect->setPivot({0.5f, 0.5f});
  // With the anchors stretched over the parent, the delta is the difference from the parent's
  // size. For a parent 1000 wide, room 400 and scale 0.5 it is -200: 800 units to lay out in,
  // drawn 400 wide.
  rect->setSizeDelta({room.x / scale - parentSize.x, room.y / scale - parentSize.y});
  // Half the difference of opposite insets recentres the area: a bottom inset of 100 alone lifts
  // it by 50.
  rect->setAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

}  // namespace game
