/*
 * Draws the stock dialog, bottom sheet, list screen, rating sheet and toast by appending paint
 * commands to the caller's list, background first. Lengths are multiplied by overlayUnit(screen),
 * so one layout scales with the screen, and y grows upward: text hangs down from a card's yMax
 * while buttons stand on its y. Except for the toast, each drawing returns its button rectangles
 * under fixed names, which come back to the overlays as presses. No state is kept, so the same
 * look and screen give the same rectangles for painting and for answering a tap.
 */
#include "platform/overlays/sheet_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_draw/paint_commands.h"
#include "platform/sprites/sprite_library.h"

namespace platform {

using engine::Color;
using engine::OverlayHits;
using engine::PaintCommand;
using engine::Rect;
using engine::TextAlignment;
using engine::Vec2;
using engine::overlayUnit;
namespace paint = engine::paint;

namespace {

// Source name given to the commands of the sheets and screens; toasts use "Toast" instead.
constexpr const char* kSource = "SystemSheet";
constexpr Color kScrim{0, 0, 0, 0.52f};
constexpr Color kCard{0.99f, 0.99f, 1, 1};
constexpr Color kInk{0.11f, 0.12f, 0.16f, 1};
constexpr Color kMuted{0.38f, 0.41f, 0.48f, 1};
constexpr Color kAccent{0.10f, 0.45f, 0.91f, 1};
constexpr Color kScreen{0.08f, 0.09f, 0.12f, 1};
constexpr Color kHeader{0.12f, 0.14f, 0.19f, 1};
constexpr Color kRowShade{1, 1, 1, 0.035f};
constexpr Color kBarTrack{1, 1, 1, 0.12f};
constexpr Color kBarFill{0.30f, 0.80f, 0.45f, 1};

// A card's text block: a bold title, then a wrapped message, top-down from `top`.
float paintTitleAndMessage(std::vector<PaintCommand>& out, float x, float top, float width, float u,
                           const std::string& title, const std::string& message) {
  // y is the upper edge of what is still free. Each block takes its height off it, and the value
  // returned is where the caller may go on below the text.
  float y = top;
  if (!title.empty()) {
    const float h = static_cast<float>(paint::estimatedLines(title, 20 * u, width)) * 27 * u;
    paint::text(out, kSource, {x, y - h, width, h}, title, {20 * u, kInk, TextAlignment::UpperLeft, true});
    y -= h + 10 * u;
  }
  if (!message.empty()) {
    const float h = static_cast<float>(paint::estimatedLines(message, 15 * u, width)) * 21 * u;
    paint::text(out, kSource, {x, y - h, width, h}, message, {15 * u, kMuted, TextAlignment::UpperLeft});
    y -= h;
  }
  return y;
}

// Must use the same font sizes, line heights and gap as paintTitleAndMessage, since cards are
// sized with this and filled with that. A one-line title and a two-line message give 27 + 10 + 42
// = 79 units.
float textHeight(const std::string& title, const std::string& message, float width, float u) {
  float h = 0;
  if (!title.empty()) h += static_cast<float>(paint::estimatedLines(title, 20 * u, width)) * 27 * u + 10 * u;
  if (!message.empty()) h += static_cast<float>(paint::estimatedLines(message, 15 * u, width)) * 21 * u;
  return h;
}

// A flat text button (the dialog's answers), its label right-aligned in its box.
Rect textButton(std::vector<PaintCommand>& out, float right, float y, float u, const std::string& label) {
  // At least 64 units wide, so a short label still leaves a usable target: a label of 30 units
  // would need 54 and gets 64.
  const float w = std::max(64 * u, paint::estimatedWidth(label, 15 * u) + 24 * u);
  const Rect r{right - w, y, w, 36 * u};
  paint::text(out, kSource, r, label, {15 * u, kAccent, TextAlignment::MiddleCenter, true});
  return r;
}

// enabled changes only the fill's opacity. The rectangle is returned either way, so whoever
// handles the press must refuse it when the button is disabled.
Rect filledButton(std::vector<PaintCommand>& out, const Rect& r, float u, const std::string& label, bool enabled) {
  paint::rect(out, kSource, r, enabled ? kAccent : kAccent.withAlpha(0.4f), r.height * 0.5f);
  paint::text(out, kSource, r, label, {15 * u, Color::white(), TextAlignment::MiddleCenter, true});
  return r;
}

}  // namespace

OverlayHits paintDialog(std::vector<PaintCommand>& out, Vec2 screen, const DialogLook& dialog) {
  OverlayHits hits;
  const float u = overlayUnit(screen);
  const float pad = 24 * u;
  paint::rect(out, kSource, {0, 0, screen.x, screen.y}, kScrim);
  // 340 units wide, or less on a narrow screen so that 24 units stay free on each side.
  const float width = std::min(screen.x - 48 * u, 340 * u);
  const float inner = width - 2 * pad;
  // Top padding, text, gap, button and bottom margin. One line each of title and message give 24 +
  // 58 + 20 + 36 + 12 = 150 units, unless the screen's height caps it.
  const float height = std::min(screen.y - 32 * u, pad + textHeight(dialog.title, dialog.message, inner, u) + 20 * u + 36 * u + 12 * u);
  const Rect card{(screen.x - width) * 0.5f, (screen.y - height) * 0.5f, width, height};
  // The shadow is the card's own shape moved 2 units down, so it has to be painted before the
  // card.
  paint::rect(out, kSource, {card.x, card.y - 2 * u, card.width, card.height}, {0, 0, 0, 0.25f}, 12 * u);
  paint::rect(out, kSource, card, kCard, 12 * u);
  paintTitleAndMessage(out, card.x + pad, card.yMax() - pad, inner, u, dialog.title, dialog.message);
  // Placed first because its width depends on its label, and the "No" button ends 4 units to the
  // left of it.
  const Rect yes = textButton(out, card.xMax() - 12 * u, card.y + 12 * u, u, dialog.yes);
  hits.buttons.push_back({"Yes", yes});
  // An empty label makes a one-button dialog: "No" is neither drawn nor given a rectangle.
  if (!dialog.no.empty()) hits.buttons.push_back({"No", textButton(out, yes.x - 4 * u, yes.y, u, dialog.no)});
  return hits;
}

OverlayHits paintBottomSheet(std::vector<PaintCommand>& out, Vec2 screen, const SheetLook& sheet) {
  OverlayHits hits;
  const float u = overlayUnit(screen);
  const float pad = 24 * u;
  paint::rect(out, kSource, {0, 0, screen.x, screen.y}, kScrim);
  const float width = std::min(screen.x, 420 * u);
  const float iconSize = sheet.icon ? 44 * u : 0;
  // Without an icon the text starts at the padding, 24 units in; with one it starts at 24 + 44 +
  // 14 = 82.
  const float textX = pad + (sheet.icon ? iconSize + 14 * u : 0);
  const float inner = width - textX - pad;
  // The taller of icon and text decides the height, so a short message cannot let the icon run
  // into the buttons.
  const float height = std::min(screen.y, pad + std::max(iconSize, textHeight(sheet.title, sheet.message, inner, u)) +
                                              24 * u + 44 * u + pad);
  const float radius = 18 * u;
  const Rect panel{(screen.x - width) * 0.5f, 0, width, height};
  // Rounded at the top only: the lower corners sit below the screen's edge.
  paint::rect(out, kSource, {panel.x, panel.y - radius, panel.width, panel.height + radius}, kCard, radius);
  paint::rect(out, kSource, {panel.center().x - 18 * u, panel.yMax() - 12 * u, 36 * u, 4 * u}, {0, 0, 0, 0.15f}, 2 * u);
  if (sheet.icon) paint::sprite(out, kSource, {panel.x + pad, panel.yMax() - pad - iconSize, iconSize, iconSize}, sheet.icon);
  paintTitleAndMessage(out, panel.x + textX, panel.yMax() - pad, inner, u, sheet.title, sheet.message);

  const float buttonY = panel.y + pad;
  // The two buttons share what the padding and the gap leave: on a 420 unit panel, (420 - 48 - 12)
  // / 2 = 180 each.
  const float half = (width - 2 * pad - 12 * u) * 0.5f;
  const Rect cancel{panel.x + pad, buttonY, half, 44 * u};
  paint::rect(out, kSource, cancel, kAccent.withAlpha(0.1f), cancel.height * 0.5f);
  paint::text(out, kSource, cancel, sheet.cancel, {15 * u, kAccent, TextAlignment::MiddleCenter, true});
  const Rect accept = filledButton(out, {cancel.xMax() + 12 * u, buttonY, half, 44 * u}, u, sheet.accept, true);
  hits.buttons.push_back({"Cancel", cancel});
  hits.buttons.push_back({"Accept", accept});
  return hits;
}

OverlayHits paintListScreen(std::vector<PaintCommand>& out, Vec2 screen, const ListScreenLook& list) {
  OverlayHits hits;
  const float u = overlayUnit(screen);
  const float pad = 16 * u;
  const float headerHeight = 56 * u;
  paint::rect(out, kSource, {0, 0, screen.x, screen.y}, kScreen);
  const Rect header{0, screen.y - headerHeight, screen.x, headerHeight};
  paint::rect(out, kSource, header, kHeader);
  paint::text(out, kSource, {pad, header.y, screen.x - 2 * pad - 48 * u, headerHeight}, list.title,
              {20 * u, Color::white(), TextAlignment::MiddleLeft, true});
  const Rect close{screen.x - pad - 36 * u, header.y + 10 * u, 36 * u, 36 * u};
  paint::rect(out, kSource, close, {1, 1, 1, 0.1f}, 18 * u);
  paint::sprite(out, kSource, {close.x + 10 * u, close.y + 10 * u, 16 * u, 16 * u}, sprites::close());
  // Recorded before the empty-list return below, so a screen without rows can still be closed.
  hits.buttons.push_back({"Close", close});

  const Rect area{0, 0, screen.x, header.y};
  if (list.rows.empty()) {
    paint::text(out, kSource, area, list.emptyText, {16 * u, {1, 1, 1, 0.6f}, TextAlignment::MiddleCenter});
    return hits;
  }
  const float rowHeight = 72 * u;
  const float width = std::min(screen.x - 2 * pad, 720 * u);
  const float x = (screen.x - width) * 0.5f;
  // Keeps partly scrolled rows from painting over the header. The empty-list return comes earlier,
  // so each push is matched by the pop at the end.
  paint::pushClip(out, kSource, area);
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    const ListRow& row = list.rows[i];
    // A positive scroll moves rows up. With u = 1, an area 664 high and a scroll of 100, row 2 has
    // its top at 664 - 8 - 144 + 100 = 612.
    const float top = area.yMax() - 8 * u - rowHeight * static_cast<float>(i) + list.scroll * u;
    const Rect r{x, top - rowHeight, width, rowHeight};
    // Rows run downward, so one above the area is skipped to reach the later ones, while the first
    // one below it ends the loop.
    if (r.y > area.yMax()) continue;
    if (r.yMax() < area.y) break;
    // Striped by list index rather than by place on screen, so the shading travels with its row
    // while scrolling.
    if (i % 2 == 0) paint::rect(out, kSource, {r.x, r.y + 2 * u, r.width, r.height - 4 * u}, kRowShade, 10 * u);
    const float icon = 44 * u;
    paint::sprite(out, kSource, {r.x + 12 * u, r.center().y - icon * 0.5f, icon, icon},
                  row.done ? sprites::trophy() : sprites::padlock(), row.done ? Color::white() : Color{1, 1, 1, 0.55f});
    // Negative progress means the row has no bar, and its text gets the 150 units the bar would
    // take.
    const bool bar = row.progress >= 0;
    const float textWidth = r.width - icon - 36 * u - (bar ? 150 * u : 0);
    const float textX = r.x + icon + 24 * u;
    paint::text(out, kSource, {textX, r.center().y, textWidth, 26 * u}, row.title,
                {16 * u, Color::white(), TextAlignment::LowerLeft, true});
    paint::text(out, kSource, {textX, r.center().y - 24 * u, textWidth, 22 * u}, row.detail,
                {13 * u, {1, 1, 1, 0.6f}, TextAlignment::UpperLeft});
    if (bar) {
      const float p = std::clamp(row.progress, 0.0f, 1.0f);
      const Rect track{r.xMax() - 140 * u, r.center().y - 4 * u, 124 * u, 8 * u};
      paint::rect(out, kSource, track, kBarTrack, 4 * u);
      // The fill is never narrower than the track is high, so its rounded ends keep their shape:
      // 1% of 124 units would be 1.24 and is drawn as 8. Zero progress draws no fill.
      if (p > 0) paint::rect(out, kSource, {track.x, track.y, std::max(track.height, track.width * p), track.height}, kBarFill, 4 * u);
      // Uses the clamped value, rounded to the nearest percent: 0.375 shows as 38%, and anything
      // above 1 as 100%.
      paint::text(out, kSource, {track.x, track.yMax() + 2 * u, track.width, 18 * u},
                  std::to_string(static_cast<int>(std::lround(p * 100))) + "%",
                  {12 * u, {1, 1, 1, 0.7f}, TextAlignment::LowerRight, true});
    }
    // Cut to the list area, so a row partly under the header does not claim touches there. The
    // number is the index in the whole list, not among the visible rows.
    hits.buttons.push_back({"Row" + std::to_string(i), intersection(r, area)});
  }
  paint::popClip(out, kSource);
  return hits;
}

OverlayHits paintRatingSheet(std::vector<PaintCommand>& out, Vec2 screen, const RatingLook& rating) {
  OverlayHits hits;
  const float u = overlayUnit(screen);
  const float pad = 24 * u;
  paint::rect(out, kSource, {0, 0, screen.x, screen.y}, kScrim);
  const float width = std::min(screen.x - 48 * u, 340 * u);
  const float inner = width - 2 * pad;
  const float starSize = 40 * u;
  const float height = std::min(screen.y - 32 * u, pad + textHeight(rating.title, rating.message, inner, u) +
                                                       16 * u + starSize + 20 * u + 40 * u + 16 * u);
  const Rect card{(screen.x - width) * 0.5f, (screen.y - height) * 0.5f, width, height};
  paint::rect(out, kSource, {card.x, card.y - 2 * u, card.width, card.height}, {0, 0, 0, 0.25f}, 14 * u);
  paint::rect(out, kSource, card, kCard, 14 * u);
  const float below = paintTitleAndMessage(out, card.x + pad, card.yMax() - pad, inner, u, rating.title, rating.message);

  const float gap = 8 * u;
  // Five stars and four gaps make 5 * 40 + 4 * 8 = 232 units, which fits the 292 inside a
  // full-width card.
  const float rowWidth = 5 * starSize + 4 * gap;
  const float starY = below - 16 * u - starSize;
  for (int i = 0; i < 5; ++i) {
    const Rect star{card.center().x - rowWidth * 0.5f + static_cast<float>(i) * (starSize + gap), starY, starSize, starSize};
    // i counts from 0, so a rating of 3 fills stars 0 to 2; the button names below count from 1,
    // as ReviewOverlay expects.
    const bool chosen = i < rating.stars;
    paint::sprite(out, kSource, star, chosen ? sprites::star() : sprites::starEmpty(),
                  chosen ? Color::white() : Color{0.55f, 0.58f, 0.66f, 1});
    hits.buttons.push_back({"Star" + std::to_string(i + 1), star});
  }
  const float buttonY = card.y + 16 * u;
  const Rect submit = filledButton(out, {card.xMax() - pad - 110 * u, buttonY, 110 * u, 40 * u}, u, rating.submit,
                                   rating.stars > 0);
  hits.buttons.push_back({"Submit", submit});
  // Raised 2 units because it is 36 high beside a 40 high button, which lines up their centres.
  hits.buttons.push_back({"NotNow", textButton(out, submit.x - 8 * u, buttonY + 2 * u, u, rating.notNow)});
  return hits;
}

// Returns no rectangles, so a toast offers nothing to tap. Empty text draws nothing at all, not
// even the pill.
void paintToast(std::vector<PaintCommand>& out, Vec2 screen, const std::string& text, bool top) {
  if (text.empty()) return;
  const float u = overlayUnit(screen);
  const float size = 14 * u;
  const float width = std::min(screen.x - 32 * u, paint::estimatedWidth(text, size) + 40 * u);
  const float height = 40 * u;
  // Both positions leave 56 units between the pill and the nearer screen edge.
  const float y = top ? screen.y - 56 * u - height : 56 * u;
  const Rect pill{(screen.x - width) * 0.5f, y, width, height};
  paint::rect(out, "Toast", pill, {0.12f, 0.12f, 0.15f, 0.92f}, height * 0.5f);
  paint::text(out, "Toast", pill, text, {size, Color::white(), TextAlignment::MiddleCenter, true});
}

}  // namespace platform
