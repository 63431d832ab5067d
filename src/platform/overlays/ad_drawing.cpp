/*
 * Turns the ad look structs into paint commands, issued back to front so later pieces cover
 * earlier ones. Sizes in dp are multiplied by overlayUnit(screen), and y grows upward, so the top
 * bar is measured down from screen.y. A banner's placement is worked out in bannerRect, and
 * paintBanner draws from that same result, so the asked and the drawn rectangle agree. The
 * full-screen painter reports tap areas just for the buttons it drew. No state is kept between
 * calls.
 */
#include "platform/overlays/ad_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_draw/paint_commands.h"
#include "platform/sprites/sprite_library.h"

namespace platform {

using engine::Color;
using engine::OverlayHits;
using engine::PaintCommand;
using engine::Rect;
using engine::SpriteRef;
using engine::TextAlignment;
using engine::TextEffect;
using engine::Vec2;
using engine::overlayUnit;
namespace paint = engine::paint;

namespace {

constexpr const char* kSource = "AdOverlay";
constexpr Color kInk{0.13f, 0.14f, 0.18f, 1};
constexpr Color kMuted{0.42f, 0.45f, 0.52f, 1};
constexpr Color kBadge{0.99f, 0.76f, 0.16f, 1};
constexpr Color kAdBackground{0.06f, 0.07f, 0.10f, 1};
constexpr Color kCreative{0.15f, 0.40f, 0.94f, 1};
constexpr Color kCreativeShade{0.05f, 0.12f, 0.40f, 0.55f};
constexpr Color kPill{0, 0, 0, 0.55f};
constexpr Color kEarned{0.15f, 0.70f, 0.35f, 1};

// The banner's lower-left corner for its anchor, with a small margin from the screen's edges.
Vec2 bannerOrigin(BannerAnchor anchor, Vec2 screen, Vec2 size) {
  // On a 1000 px wide screen a 320 px banner gets left 0, centre 340 and right 680.
  const float left = 0, centre = (screen.x - size.x) * 0.5f, right = screen.x - size.x;
  const float top = screen.y - size.y, bottom = 0;
  struct Place {
    BannerAnchor anchor;
    float x, y;
  };
  const Place places[] = {{BannerAnchor::Top, centre, top},        {BannerAnchor::Bottom, centre, bottom},
                          {BannerAnchor::TopLeft, left, top},      {BannerAnchor::TopRight, right, top},
                          {BannerAnchor::BottomLeft, left, bottom}, {BannerAnchor::BottomRight, right, bottom}};
  for (const Place& p : places)
    if (p.anchor == anchor) return {p.x, p.y};
  // Reached only by a value that is not one of the six named anchors.
  return {centre, bottom};
}

std::string countdownText(const FullScreenAdLook& ad) {
  // Rounded up, so 4.2 s left reads 5; as the caller draws this only above zero, the last number
  // seen is 1.
  const int seconds = static_cast<int>(std::ceil(ad.countdownSeconds));
  if (ad.rewarded) return "Reward in " + std::to_string(seconds) + " s";
  return std::to_string(seconds) + " s";
}

}  // namespace

Rect bannerRect(Vec2 screen, Vec2 sizeDp, BannerAnchor anchor) {
  const float u = overlayUnit(screen);
  // Capped to the screen: at a unit of 2, a 320 x 50 banner on a 600 px wide screen becomes 600 x
  // 100 instead of 640 x 100. The cap also keeps the origin from going negative.
  const Vec2 size{std::min(sizeDp.x * u, screen.x), std::min(sizeDp.y * u, screen.y)};
  const Vec2 at = bannerOrigin(anchor, screen, size);
  return {at.x, at.y, size.x, size.y};
}

Rect paintBanner(std::vector<PaintCommand>& out, Vec2 screen, const BannerLook& banner) {
  const float u = overlayUnit(screen);
  const Rect r = bannerRect(screen, banner.sizeDp, banner.anchor);
  paint::rect(out, kSource, r, {0.80f, 0.82f, 0.86f, 1});
  // The border is what shows of the grey rectangle around the inset light one: 1.5 px at a unit of
  // 3, and never under one pixel.
  const float line = std::max(1.0f, u * 0.5f);
  paint::rect(out, kSource, {r.x + line, r.y + line, r.width - 2 * line, r.height - 2 * line}, {0.98f, 0.98f, 0.99f, 1});

  // Judged in dp, so the layout stays the same at every resolution: 50 is a strip, 250 is stacked.
  const bool tall = banner.sizeDp.y > 100;  // the medium rectangle: stacked, centred
  const float pad = 8 * u;
  const Rect badge = tall ? Rect{r.x + pad, r.yMax() - pad - 16 * u, 26 * u, 16 * u}
                          : Rect{r.x + pad, r.center().y - 8 * u, 26 * u, 16 * u};
  paint::rect(out, kSource, badge, kBadge, 3 * u);
  paint::text(out, kSource, badge, "Ad", {10 * u, kInk, TextAlignment::MiddleCenter, true});
  if (tall) {
    paint::text(out, kSource, {r.x + pad, r.center().y, r.width - 2 * pad, 40 * u}, banner.label,
                {24 * u, kInk, TextAlignment::MiddleCenter, true});
    paint::text(out, kSource, {r.x + pad, r.center().y - 40 * u, r.width - 2 * pad, 36 * u}, banner.detail,
                {12 * u, kMuted, TextAlignment::UpperCenter});
  } else {
    // The text starts one pad after the badge and ends one pad before the banner's edge, hence two
    // pads off the width.
    const Rect textBox{badge.xMax() + pad, r.y, r.xMax() - badge.xMax() - 2 * pad, r.height};
    const bool twoLines = !banner.detail.empty();
    // With a detail, the label rests on the banner's middle line and the detail hangs just below
    // it; without one, the label is centred over the full height.
    paint::text(out, kSource, twoLines ? Rect{textBox.x, r.center().y, textBox.width, r.height * 0.5f} : textBox,
                banner.label, {15 * u, kInk, twoLines ? TextAlignment::LowerLeft : TextAlignment::MiddleLeft, true});
    if (twoLines)
      paint::text(out, kSource, {textBox.x, r.y, textBox.width, r.height * 0.5f - u}, banner.detail,
                  {11 * u, kMuted, TextAlignment::UpperLeft});
  }
  return r;
}

OverlayHits paintFullScreenAd(std::vector<PaintCommand>& out, Vec2 screen, const FullScreenAdLook& ad) {
  OverlayHits hits;
  const float u = overlayUnit(screen);
  const float pad = 16 * u;
  paint::rect(out, kSource, {0, 0, screen.x, screen.y}, kAdBackground);

  // The creative: a card filling the middle, with the ad's kind as a big picture.
  const float top = screen.y - 64 * u, bottom = 64 * u;
  // A screen under 128 units high leaves no room between the two 64-unit strips; zero keeps the
  // height from going negative.
  const float cardHeight = std::max(0.0f, top - bottom);
  // The width is 1.9 times the height unless the screen is too narrow: a 300 px high card is 570
  // px wide.
  const float cardWidth = std::min(screen.x - 2 * pad, cardHeight * 1.9f);
  const Rect card{(screen.x - cardWidth) * 0.5f, bottom, cardWidth, cardHeight};
  paint::rect(out, kSource, card, kCreative, 14 * u);
  paint::rect(out, kSource, {card.x, card.y, card.width, card.height * 0.45f}, kCreativeShade, 14 * u);
  // Grows with the card up to 110 units: a card 200 units high gets a 68-unit picture.
  const float icon = std::min(card.height * 0.34f, 110 * u);
  // Rewarded is tested first because a rewarded ad can have the video flag set too, and the gift
  // must win.
  const SpriteRef picture = ad.rewarded ? sprites::gift() : ad.video ? sprites::play() : sprites::car();
  // The car is drawn twice as wide as it is high, so it starts a full icon left of the centre,
  // where the square pictures start half an icon left.
  paint::sprite(out, kSource, {card.center().x - icon * (ad.video || ad.rewarded ? 0.5f : 1.0f),
                               card.center().y + card.height * 0.02f, icon * (ad.video || ad.rewarded ? 1 : 2), icon},
                picture);
  paint::text(out, kSource, {card.x, card.center().y - 58 * u, card.width, 48 * u}, ad.title,
              {34 * u, Color::white(), TextAlignment::MiddleCenter, true, TextEffect::Shadow});
  paint::text(out, kSource, {card.x + pad, card.y + 8 * u, card.width - 2 * pad, 24 * u}, ad.detail,
              {12 * u, {1, 1, 1, 0.75f}, TextAlignment::MiddleCenter});

  // The top bar: the countdown or the reward on the left, the close button on the right.
  const float pillHeight = 30 * u;
  // The bar spans 17 to 47 units below the screen's top, inside the 64-unit strip left above the
  // card.
  const float barY = screen.y - 17 * u - pillHeight;
  // An earned reward takes the countdown's place even if time remains, as both use the same
  // corner.
  if (ad.rewardEarned) {
    const Rect pill{pad, barY, 150 * u, pillHeight};
    paint::rect(out, kSource, pill, kEarned, pillHeight * 0.5f);
    paint::sprite(out, kSource, {pill.x + 8 * u, pill.y + 6 * u, 18 * u, 18 * u}, sprites::check());
    paint::text(out, kSource, {pill.x + 30 * u, pill.y, pill.width - 36 * u, pill.height}, "Reward earned",
                {14 * u, Color::white(), TextAlignment::MiddleLeft, true});
  } else if (ad.countdownSeconds > 0) {
    const Rect pill{pad, barY, (ad.rewarded ? 130 : 56) * u, pillHeight};
    paint::rect(out, kSource, pill, kPill, pillHeight * 0.5f);
    paint::text(out, kSource, pill, countdownText(ad), {14 * u, Color::white(), TextAlignment::MiddleCenter, true});
  }
  if (ad.closeButton) {
    const Rect close{screen.x - pad - pillHeight, barY, pillHeight, pillHeight};
    paint::rect(out, kSource, close, kPill, pillHeight * 0.5f);
    paint::sprite(out, kSource, {close.x + 8 * u, close.y + 8 * u, 14 * u, 14 * u}, sprites::close());
    // The tap area is larger than the picture, as on a phone.
    hits.buttons.push_back({"Close", {close.x - 8 * u, close.y - 8 * u, close.width + 16 * u, close.height + 16 * u}});
  }
  if (ad.skipButton) {
    // Mirrors the top bar: 17 to 47 units above the screen's bottom, inside the strip under the
    // card.
    const Rect skip{screen.x - pad - 96 * u, 17 * u, 96 * u, pillHeight};
    paint::rect(out, kSource, skip, kPill, pillHeight * 0.5f);
    paint::text(out, kSource, {skip.x, skip.y, skip.width - 22 * u, skip.height}, "Skip",
                {15 * u, Color::white(), TextAlignment::MiddleCenter, true});
    paint::sprite(out, kSource, {skip.xMax() - 30 * u, skip.y + 8 * u, 14 * u, 14 * u}, sprites::arrowRight());
    hits.buttons.push_back({"Skip", skip});
  }
  return hits;
}

}  // namespace platform
