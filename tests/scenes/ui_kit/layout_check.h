#pragma once
// What a player would call a broken screen, measured on the live UI of a harness: a button or a
// counter outside the window, two buttons on top of each other, an ad over a button or a
// counter, a hint over a button, a text that does not fit its box. Each problem is one line
// naming the screen, the objects and their rectangles (window pixels, origin bottom-left).
// Header-only: the folder's test file is its one user.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui_draw/text_layout.h"
#include "engine/ui_draw/ui_fonts.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/overlays/ad_networks.h"
#include "platform/overlays/ad_overlay.h"

namespace layout_check {

using engine::Rect;

// The counters a player reads: the totals, the level's pill and the free-drive timer.
inline constexpr std::string_view kCounters[] = {
    "coinsText", "StarText", "scoreText", "upperlayerText0", "upperlayerText1", "upperlayerText2",
    "totalCoinsShow", "totalScorShow", "levelNumber", "TimerText", "TotalCoinsText", "totalCoins", "totalStarText",
    "totalCarSoretext", "CoinsText"};
// Call-outs that point at a button and must not sit on one.
inline constexpr std::string_view kHints[] = {"Tutstates", "TutStates1", "TutStates2", "TutStates3", "TutStates4",
                                              "TutorialClaimHint", "TutorialDriveHint"};

// Less than this much overlap (pixels, both ways) is a shared edge after rounding.
inline constexpr float kSlack = 1.5f;

inline std::string text(const Rect& r) {
  return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", r.x, r.y, r.width, r.height);
}

inline bool overlap(const Rect& a, const Rect& b) {
  const Rect i = engine::intersection(a, b);
  return i.width > kSlack && i.height > kSlack;
}

inline bool inside(const Rect& r, const Rect& window) {
  return r.x >= window.x - kSlack && r.y >= window.y - kSlack && r.xMax() <= window.xMax() + kSlack &&
         r.yMax() <= window.yMax() + kSlack;
}

// The part of an object a player can see: its rectangle cut by every clipping ancestor (lists
// that scroll). clip gets the innermost clipping rectangle, or stays empty.
inline Rect visibleRect(const engine::SceneObject& o, Rect* clip = nullptr) {
  const engine::RectTransform* rt = o.getComponent<engine::RectTransform>();
  Rect r = rt->screenRect();
  bool first = true;
  for (const engine::RectTransform* p = rt->parentRect(); p != nullptr; p = p->parentRect())
    if (p->clipsChildren()) {
      const Rect c = p->screenRect();
      if (first && clip != nullptr) *clip = c;
      first = false;
      r = engine::intersection(r, c);
    }
  return r;
}

inline bool isAncestor(const engine::SceneObject& a, const engine::SceneObject& b) {
  for (const engine::SceneObject* p = b.transform().parent(); p != nullptr; p = p->transform().parent())
    if (p == &a) return true;
  return false;
}

struct Item {
  const engine::SceneObject* object;
  std::string name;
  Rect rect;  // visible part
  Rect clip;  // the list it scrolls in, or empty
};

// The button a touch at p lands on (the nearest one above what it hits), and whether it hit
// anything at all.
inline const engine::SceneObject* buttonAt(const engine::UiSystem& ui, engine::Vec2 p, bool& hitSomething) {
  const engine::SceneObject* hit = ui.hitTest(p);
  hitSomething = hit != nullptr;
  while (hit != nullptr && hit->getComponent<engine::Button>() == nullptr) hit = hit->transform().parent();
  return hit;
}

// Buttons in play: shown, interactable, and a touch near the centre or a corner lands on them
// (another button over the rest of one is then reported as an overlap). A button that no probe
// reaches is under a panel, out of play.
inline std::vector<Item> reachableButtons(engine::Harness& h) {
  std::vector<Item> out;
  const engine::UiSystem& ui = *h.world().system<engine::UiSystem>();
  for (const engine::Button* b : h.world().findComponents<engine::Button>()) {
    if (!b->isActiveAndEnabled() || !b->isInteractable()) continue;
    Rect clip;
    const Rect r = visibleRect(b->gameObject(), &clip);
    if (r.empty()) continue;
    const float dx = r.width * 0.4f, dy = r.height * 0.4f;
    const engine::Vec2 c = r.center();
    bool itself = false;
    for (const engine::Vec2 probe : {c, c + engine::Vec2{-dx, -dy}, c + engine::Vec2{dx, -dy}, c + engine::Vec2{-dx, dy},
                                     c + engine::Vec2{dx, dy}}) {
      bool hitSomething = false;
      const engine::SceneObject* on = buttonAt(ui, probe, hitSomething);
      itself = itself || on == &b->gameObject() || !hitSomething;
    }
    if (itself) out.push_back({&b->gameObject(), b->gameObject().name(), r, clip});
  }
  return out;
}

// Probes the centre and the corners: a hit that is neither the object's own backing nor a button
// (reported as such) is a panel over it.
inline bool uncovered(engine::Harness& h, const engine::SceneObject& o, const Rect& r) {
  const engine::UiSystem* ui = h.world().system<engine::UiSystem>();
  const float dx = r.width * 0.45f, dy = r.height * 0.45f;
  const engine::Vec2 c = r.center();
  for (const engine::Vec2 probe : {c, c + engine::Vec2{-dx, -dy}, c + engine::Vec2{dx, -dy}, c + engine::Vec2{-dx, dy},
                                   c + engine::Vec2{dx, dy}}) {
    const engine::SceneObject* hit = ui->hitTest(probe);
    if (hit == nullptr || hit == &o || isAncestor(*hit, o)) continue;
    bool onButton = false;
    for (const engine::SceneObject* p = hit; p != nullptr && !onButton; p = p->transform().parent())
      onButton = p->getComponent<engine::Button>() != nullptr;
    if (!onButton) return false;
  }
  return true;
}

// Shown objects with these names (every one of each name) that no panel covers.
inline std::vector<Item> shownNamed(engine::Harness& h, const auto& names) {
  std::vector<Item> out;
  for (const engine::SceneObject* o : h.world().objects()) {
    if (!o->activeInHierarchy() || o->getComponent<engine::RectTransform>() == nullptr) continue;
    if (std::find(std::begin(names), std::end(names), o->name()) == std::end(names)) continue;
    const Rect r = visibleRect(*o);
    if (!r.empty() && uncovered(h, *o, r)) out.push_back({o, o->name(), r, {}});
  }
  return out;
}

struct ShownAd {
  std::string position;
  Rect rect;
};

// Every banner the game has asked to show, loaded or still loading: a screen keeps clear of both.
inline std::vector<ShownAd> shownAds(engine::Harness& h) {
  std::vector<ShownAd> out;
  const engine::Vec2 screen = h.world().system<engine::UiSystem>()->screenSize();
  for (const platform::AdNetworkKey& n : platform::kAdNetworks)
    if (const platform::SimulatedAdNetwork* net = platform::adNetwork(h.world(), n.id))
      for (const platform::BannerViewState& b : net->screen().banners)
        if (b.visible) out.push_back({std::string(platform::toString(b.position)), platform::bannerScreenRect(b, screen)});
  return out;
}

// The positions of every banner the game has asked to show.
inline std::vector<std::string> shownAdPositions(engine::Harness& h) {
  std::vector<std::string> out;
  for (const ShownAd& ad : shownAds(h)) out.push_back(ad.position);
  std::sort(out.begin(), out.end());
  return out;
}

inline engine::UiFonts& fonts() {
  static engine::UiFonts f;
  return f;
}

// Texts that do not fit: the laid-out lines reach past the box by more than a few pixels.
inline void checkTexts(engine::Harness& h, const std::string& where, std::vector<std::string>& out) {
  for (const engine::Text* t : h.world().findComponents<engine::Text>()) {
    if (!t->isActiveAndEnabled() || t->text().empty()) continue;
    const engine::RectTransform* rt = t->gameObject().getComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (canvas == nullptr) continue;
    const Rect box = rt->screenRect();
    if (visibleRect(t->gameObject()).empty()) continue;
    const float scale = canvas->scaleFactor() * rt->space().toCanvas.scale.y;
    engine::TextLayoutOptions options;
    options.face = fonts().face(t->bold());
    options.size = t->fontSize() * scale;
    options.alignment = t->alignment();
    const engine::TextLayout laid = engine::layoutText(fonts().atlas(), t->text(), box, options);
    const float slack = std::max(2.0f, options.size * 0.12f);
    const Rect grown{box.x - slack, box.y - slack, box.width + 2 * slack, box.height + 2 * slack};
    if (!inside(laid.bounds, grown))
      out.push_back(fmt::format("{}: text {} '{}' {} needs {}", where, t->gameObject().name(), t->text(), text(box),
                                text(laid.bounds)));
  }
}

inline void check(engine::Harness& h, const std::string& where, std::vector<std::string>& out) {
  const engine::Vec2 screen = h.world().system<engine::UiSystem>()->screenSize();
  const Rect window{0, 0, screen.x, screen.y};
  const std::vector<Item> buttons = reachableButtons(h);
  const std::vector<Item> counters = shownNamed(h, kCounters);
  const std::vector<Item> hints = shownNamed(h, kHints);
  const std::vector<ShownAd> ads = shownAds(h);

  for (const Item& b : buttons) {
    // A button in a scrolling list may stand past the list's ends; the list itself must fit.
    const Rect& must = b.clip.empty() ? b.rect : b.clip;
    if (!inside(must, window))
      out.push_back(fmt::format("{}: button {} {} is not inside the window", where, b.name, text(must)));
  }
  for (const Item& c : counters)
    if (!inside(c.rect, window))
      out.push_back(fmt::format("{}: counter {} {} is not inside the window", where, c.name, text(c.rect)));
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Item &a = buttons[i], &b = buttons[j];
      if (isAncestor(*a.object, *b.object) || isAncestor(*b.object, *a.object)) continue;
      if (overlap(a.rect, b.rect))
        out.push_back(fmt::format("{}: buttons {} {} and {} {} overlap", where, a.name, text(a.rect), b.name,
                                  text(b.rect)));
    }
  for (const Item& c : counters) {
    for (const Item& b : buttons)
      if (overlap(c.rect, b.rect))
        out.push_back(fmt::format("{}: counter {} {} lies under button {} {}", where, c.name, text(c.rect), b.name,
                                  text(b.rect)));
    for (const Item& d : counters)
      if (c.object < d.object && overlap(c.rect, d.rect))
        out.push_back(fmt::format("{}: counters {} and {} overlap", where, c.name, d.name));
  }
  for (const ShownAd& ad : ads) {
    if (!inside(ad.rect, window))
      out.push_back(fmt::format("{}: the {} ad {} is not inside the window", where, ad.position, text(ad.rect)));
    for (const Item& b : buttons)
      if (overlap(ad.rect, b.rect))
        out.push_back(fmt::format("{}: the {} ad {} covers button {} {}", where, ad.position, text(ad.rect), b.name,
                                  text(b.rect)));
    for (const Item& c : counters)
      if (overlap(ad.rect, c.rect))
        out.push_back(fmt::format("{}: the {} ad {} covers counter {} {}", where, ad.position, text(ad.rect), c.name,
                                  text(c.rect)));
  }
  for (const Item& hint : hints)
    for (const Item& b : buttons)
      if (overlap(hint.rect, b.rect))
        out.push_back(fmt::format("{}: hint {} {} lies on button {} {}", where, hint.name, text(hint.rect), b.name,
                                  text(b.rect)));
  checkTexts(h, where, out);
}

}  // namespace layout_check
